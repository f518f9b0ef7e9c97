/*
 * Lets the player stand the ladder up and then cut a key part from the chandelier. The ladder
 * clip's visibility is the only record that it stands, and showChandelier refuses to open the
 * close view without it.
 */
#include "quorvel/rooms/room8/CloseupRoom8_2.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room8.h"

namespace quorvel::rooms::room8 {

using ui::Inventory;

CloseupRoom8_2::CloseupRoom8_2() {
    ladder->setVisible(false);
    chandelier_closeup->setVisible(false);
    onClick(ladder_btn, &CloseupRoom8_2::setLadder);
    onClick(chandelier_btn, &CloseupRoom8_2::showChandelier);
}

void CloseupRoom8_2::setLadder() {
    // Without the ladder selected nothing changes and the spot stays live for another try.
    if (!Inventory::isSelected("ItemLadderRoom8")) return;
    FXSounds::doPlay("Whoosh");
    ladder->setVisible(true);
    // The room view has its own ladder picture, which must appear together with this one.
    scene().ladder2->setVisible(true);
    Inventory::removeType("ItemLadderRoom8");
    ladder_btn->setVisible(false);
    offClick(ladder_btn, &CloseupRoom8_2::setLadder);
}

void CloseupRoom8_2::showChandelier() {
    // out of reach until the ladder stands
    if (!ladder->visible()) return;
    FXSounds::doPlay("Click");
    chandelier_closeup->setVisible(true);
    onClick(key_part1, &CloseupRoom8_2::cutKeyPart);
}

void CloseupRoom8_2::cutKeyPart() {
    // the knife cuts it loose and stays in hand
    if (!Inventory::isSelected("ItemKnifeRoom8")) return;
    if (pickUp(*key_part1, "ItemPart1Room8")) offClick(key_part1, &CloseupRoom8_2::cutKeyPart);
}

}  // namespace quorvel::rooms::room8
