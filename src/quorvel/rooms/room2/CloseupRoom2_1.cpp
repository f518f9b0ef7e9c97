/*
 * Handles two separate chains: drape, cabinet and butterfly on one spot, the gem box on the other.
 * Changes made here are repeated on the room's own clips so that both views agree. The gem box's
 * puzzle calls back through OpenGem and OpenWindow.
 */
#include "quorvel/rooms/room2/CloseupRoom2_1.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room2.h"
#include "quorvel/rooms/room2/CloseupRoom2_5.h"
#include "quorvel/rooms/room2/GemPuzzle.h"

namespace quorvel::rooms::room2 {

using ui::Inventory;

CloseupRoom2_1::CloseupRoom2_1() {
    drape->setVisible(false);
    cabinet_open->setVisible(false);
    butterfly->setVisible(false);
    butterfly->setMouseEnabled(false);
    cover->setVisible(true);
    gem->setVisible(false);
    // the lid's gem is only to look at: taps go to the box's hot spot above it
    gem->setMouseEnabled(false);
    onClick(btn_drape, &CloseupRoom2_1::onDrapeClick);
    onClick(btn_gem, &CloseupRoom2_1::onGemClick);
}

// One spot does two jobs. The first tap only draws the drape, even with the key selected; a later
// tap needs the key, opens the cabinet and retires the spot.
void CloseupRoom2_1::onDrapeClick() {
    if (!drapeDrawn_) {
        drapeDrawn_ = true;
        FXSounds::doPlay("FabricMoveShort");
        FXSounds::doPlay("Click");
        drape->setVisible(true);
        scene().drape->setVisible(true);
        scene().cabinet_closed->setVisible(true);
        return;
    }
    // from now on the spot is the cabinet's lock
    if (!Inventory::isSelected("ItemKeyRoom2")) return;
    FXSounds::doPlay("Unlock");
    cabinet_open->setVisible(true);
    butterfly->setVisible(true);
    butterfly->setMouseEnabled(true);
    onClick(butterfly, &CloseupRoom2_1::onButterflyClick);
    scene().cabinet_closed->setVisible(false);
    scene().butterfly1->setVisible(true);
    btn_drape->setVisible(false);
    offClick(btn_drape, &CloseupRoom2_1::onDrapeClick);
    Inventory::removeType("ItemKeyRoom2");
}

void CloseupRoom2_1::onButterflyClick() {
    // The listener goes only if pickUp reports success, so a failed try can be repeated.
    if (pickUp(*butterfly, "ItemButterRoom2", 270, 427, {scene().butterfly1.get()}))
        offClick(butterfly, &CloseupRoom2_1::onButterflyClick);
}

void CloseupRoom2_1::onGemClick() {
    FXSounds::doPlay("Click");
    // Reusing the overlay keeps the colours the player has already set.
    if (!gemPuzzle) gemPuzzle = addOverlay<GemPuzzle>("gemPuzzle", true);
    else gemPuzzle->setVisible(true);
}

void CloseupRoom2_1::OpenGem() {
    cover->setVisible(false);
    gem->setVisible(true);
    scene().cover->setVisible(false);
}

void CloseupRoom2_1::OpenWindow() {
    // Showing this clip is enough to open the way out, as its click listener was added when that
    // close-up was made.
    scene().closeup<CloseupRoom2_5>(5).open->setVisible(true);
    scene().window_open->setVisible(true);
    scene().sunlight->setVisible(true);
}

}  // namespace quorvel::rooms::room2
