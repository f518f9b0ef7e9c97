/*
 * Runs the chest as a fixed sequence on one drawer button. The first press opens drawer 2, taking
 * its lens piece brings the button back, and the next press opens drawer 1 if the key is selected.
 * Taking the cigars from drawer 1 plays the reward and opens the door, both on the scene and in
 * closeup 4.
 */
#include "quorvel/rooms/room1/CloseupRoom1_2.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room1.h"
#include "quorvel/rooms/TargetHandOver.h"
#include "quorvel/rooms/room1/CloseupRoom1_4.h"

namespace quorvel::rooms::room1 {

using ui::Inventory;

CloseupRoom1_2::CloseupRoom1_2() {
    drawer2_open->setVisible(false);
    drawer1_open->setVisible(false);
    lupa->setVisible(false);
    cigarrets->setVisible(false);
    animation->setVisible(false);
    onPress(lupe_handle, &CloseupRoom1_2::onHandleClick);
    onPress(btn_drawer, &CloseupRoom1_2::onDrawerClick);
    onPress(lupa, &CloseupRoom1_2::onLupaClick);
    onPress(cigarrets, &CloseupRoom1_2::onCigarsClick);
}

void CloseupRoom1_2::onHandleClick() {
    // Taking the key reports step 6 and sets keyTaken, so a handle taken later must not report
    // step 5.
    if (!scene().keyTaken) scene().tutorialAction(5);
    pickUp(*lupe_handle, "ItemLupa2Room1", 360, 195);
}

void CloseupRoom1_2::onDrawerClick() {
    if (!drawer2_open->visible()) {
        FXSounds::doPlay("Unlock");
        drawer2_open->setVisible(true);
        scene().drawer2_open->setVisible(true);
        lupa->setVisible(true);
        lupa->setMouseEnabled(true);
        // Stays hidden until onLupaClick shows it again, so drawer 1 waits until the piece from
        // drawer 2 is taken.
        btn_drawer->setVisible(false);
    } else if (Inventory::isSelected("ItemKeyRoom1")) {
        FXSounds::doPlay("Unlock");
        Inventory::removeType("ItemKeyRoom1");
        drawer1_open->setVisible(true);
        scene().drawer1_open->setVisible(true);
        cigarrets->setVisible(true);
        cigarrets->setMouseEnabled(true);
        btn_drawer->setVisible(false);
    }
}

void CloseupRoom1_2::onLupaClick() {
    btn_drawer->setVisible(true);
    pickUp(*lupa, "ItemLupa3Room1", 600, 420);
    if (!scene().keyTaken) scene().tutorialAction(5);
}

void CloseupRoom1_2::onCigarsClick() {
    TargetHandOver target("objRoom1", 47);
    reward_ = target.reward(*animation, *room1Target);
    FXSounds::doPlay("succ");
    cigarrets->setVisible(false);
    // The hidden clip still supplies the starting point, as addItem reads just its x and y.
    target.addItem(*cigarrets);
    target.freezeInventory();
    scene().door_open->setVisible(true);
    scene().closeup<CloseupRoom1_4>(4).door_open->setVisible(true);
}

}  // namespace quorvel::rooms::room1
