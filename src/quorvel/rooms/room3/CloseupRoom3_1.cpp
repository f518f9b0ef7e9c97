/*
 * Answers taps in two independent chains. The pane gives way only while the vase is the selected
 * item; that spends the vase, clears the pane here and in the room scene, and only then makes the
 * card takeable. The hint tap shows the enlarged view, where a second tap opens the folder here
 * and in the scene.
 */
#include "quorvel/rooms/room3/CloseupRoom3_1.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room3.h"

namespace quorvel::rooms::room3 {

using ui::Inventory;

CloseupRoom3_1::CloseupRoom3_1() {
    glass_not_broken->setVisible(true);
    card->setVisible(true);
    folder_open->setVisible(false);
    hint_zoomin->setVisible(false);
    hint_folder_open->setVisible(false);
    btn_openhint->setVisible(true);
    onClick(btn_hint, &CloseupRoom3_1::showHint);
    onClick(glass_not_broken, &CloseupRoom3_1::breakGlass);
    onClick(btn_openhint, &CloseupRoom3_1::openFolder);
}

void CloseupRoom3_1::breakGlass() {
    if (!Inventory::isSelected("ItemVaseRoom3")) return;
    FXSounds::doPlay("VaseBreak");
    Inventory::removeType("ItemVaseRoom3");
    glass_not_broken->setVisible(false);
    scene().glass_not_broken->setVisible(false);
    offClick(glass_not_broken, &CloseupRoom3_1::breakGlass);
    onClick(card, &CloseupRoom3_1::takeCard);
}

void CloseupRoom3_1::takeCard() {
    // The handler goes only when pickUp reports success, so after a refusal the card can be tapped
    // again.
    if (pickUp(*card, "ItemCardRoom3", 670, 125, {scene().card.get()})) offClick(card, &CloseupRoom3_1::takeCard);
}

void CloseupRoom3_1::showHint() {
    FXSounds::doPlay("Click");
    hint_zoomin->setVisible(true);
}

void CloseupRoom3_1::openFolder() {
    FXSounds::doPlay("Paper");
    folder_open->setVisible(true);
    hint_folder_open->setVisible(true);
    scene().folder_open->setVisible(true);
    // the button stays where it is, only dead
    offClick(btn_openhint, &CloseupRoom3_1::openFolder);
}

}  // namespace quorvel::rooms::room3
