/*
 * Handles two separate chains of taps. Moving the flowers makes the vase takeable, and the vase is
 * what breaks the pane in CloseupRoom3_1. The card from behind that pane is spent here in the
 * slot, which then shows it inserted.
 */
#include "quorvel/rooms/room3/CloseupRoom3_4.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room3.h"

namespace quorvel::rooms::room3 {

using ui::Inventory;

CloseupRoom3_4::CloseupRoom3_4() {
    flowers->setVisible(true);
    vase->setVisible(true);
    card->setVisible(false);
    card_inserted->setVisible(false);
    onClick(flowers, &CloseupRoom3_4::moveFlowers);
    onClick(btn_card, &CloseupRoom3_4::insertCard);
}

void CloseupRoom3_4::moveFlowers() {
    FXSounds::doPlay("Whoosh", 0, 0, 0.6);
    flowers->setVisible(false);
    scene().flowers->setVisible(false);
    offClick(flowers, &CloseupRoom3_4::moveFlowers);
    onClick(vase, &CloseupRoom3_4::takeVase);
}

void CloseupRoom3_4::takeVase() {
    if (pickUp(*vase, "ItemVaseRoom3", 407, 192, {scene().vase.get()})) offClick(vase, &CloseupRoom3_4::takeVase);
}

void CloseupRoom3_4::insertCard() {
    // Without the card selected nothing changes, and the slot keeps listening for a later try.
    if (!Inventory::isSelected("ItemCardRoom3")) return;
    Inventory::removeType("ItemCardRoom3");
    card->setVisible(true);
    card_inserted->setVisible(true);
    btn_card->setVisible(false);
    offClick(btn_card, &CloseupRoom3_4::insertCard);
    FXSounds::doPlay("GameBlip");
}

}  // namespace quorvel::rooms::room3
