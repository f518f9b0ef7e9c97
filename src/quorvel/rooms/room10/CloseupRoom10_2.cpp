/*
 * Takes the machine from closed door to pulled lever. puzzleComplete clears the door and the slots
 * away and connects the socket; then one press sets the lever in and the next pulls it, with
 * leverState keeping the stage. Pulling it opens the secret door in closeups 1 and 7.
 */
#include "quorvel/rooms/room10/CloseupRoom10_2.h"

#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room10.h"
#include "quorvel/rooms/room10/CloseupRoom10_1.h"
#include "quorvel/rooms/room10/CloseupRoom10_7.h"

namespace quorvel::rooms::room10 {

using ui::Inventory;

CloseupRoom10_2::CloseupRoom10_2() {
    exposeNumber("leverState", &leverState);
    for (auto& slot : talisman) slot->gotoAndStop(4);
    leverBtn->setVisible(false);
    lever1->setVisible(false);
    lever2->setVisible(false);
    onPress(lever, &CloseupRoom10_2::collectLever);
    onClick(btn9, &CloseupRoom10_2::showSlots);
}

void CloseupRoom10_2::collectLever() {
    if (pickUp(*lever, "ItemLeverRoom10", 340, 520, {scene().lever.get()})) offPress(lever, &CloseupRoom10_2::collectLever);
}

void CloseupRoom10_2::showSlots() { scene().switchToCloseup(8); }

void CloseupRoom10_2::onLeverBtn() {
    if (leverState == 0) {
        // Without the lever selected the state stays 0, so the socket can be tried again later.
        if (!Inventory::isSelected("ItemLeverRoom10")) return;
        FXSounds::doPlay("PlaceMirror");
        lever1->setVisible(true);
        leverState = 1;
        Inventory::removeType("ItemLeverRoom10");
    } else if (leverState == 1) {
        FXSounds::doPlay("LeverPulled");
        lever1->setVisible(false);
        lever2->setVisible(true);
        leverState = 2;
        // State 2 is the last one, so the socket needs no more presses.
        offPress(leverBtn, &CloseupRoom10_2::onLeverBtn);
        scene().closeup<CloseupRoom10_1>(1).openSecretDoor();
        scene().closeup<CloseupRoom10_7>(7).openSecretDoor();
    }
}

void CloseupRoom10_2::puzzleComplete() {
    // exchange returns the old value: the first call gets false and goes on, a repeated call gets
    // true and leaves.
    if (std::exchange(open_, true)) return;
    offClick(btn9, &CloseupRoom10_2::showSlots);
    btn9->setVisible(false);
    for (auto& slot : talisman) slot->setVisible(false);
    doorClosed->setVisible(false);
    for (auto& slot : scene().talisman) slot->setVisible(false);
    scene().machineDoor->setVisible(false);
    leverBtn->setVisible(true);
    // Connected here and not in the constructor, so the lever can't be set in while the door is
    // closed.
    onPress(leverBtn, &CloseupRoom10_2::onLeverBtn);
    // Index 1 is this closeup, which brings the opened machine into view.
    scene().switchToCloseup(1);
}

}  // namespace quorvel::rooms::room10
