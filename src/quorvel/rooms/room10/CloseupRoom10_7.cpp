/*
 * Runs the safe from the opening of the secret door to the taking of the mask. The dial area first
 * wants the switch item, which puts dial1 in place; puzzleComplete later swaps dial1 for dial2 and
 * opens the safe. Changes that also show in closeup 1 or on the scene are made there in the same
 * call.
 */
#include "quorvel/rooms/room10/CloseupRoom10_7.h"

#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room10.h"
#include "quorvel/rooms/TargetHandOver.h"
#include "quorvel/rooms/room10/CloseupRoom10_1.h"

namespace quorvel::rooms::room10 {

using ui::Inventory;

CloseupRoom10_7::CloseupRoom10_7() {
    dial1->setVisible(false);
    dial2->setVisible(false);
    animation->setVisible(false);
}

void CloseupRoom10_7::openSecretDoor() {
    secretDoor->setVisible(false);
    // a safe the handle already opened has no dial left to set
    if (!safeOpen_) onClick(dialTapArea, &CloseupRoom10_7::onDialTapArea);
}

void CloseupRoom10_7::onDialTapArea() {
    // The visible dial is the state: dial2 means the handle is done, neither means the switch is
    // still wanted, and dial1 alone leads on to the handle.
    if (dial2->visible()) {
        openSafe();
    } else if (!dial1->visible()) {
        if (!Inventory::isSelected("ItemSwitchRoom10")) return;
        FXSounds::doPlay("TechnoMulti");
        dial1->setVisible(true);
        scene().closeup<CloseupRoom10_1>(1).dial1->setVisible(true);
        Inventory::removeType("ItemSwitchRoom10");
    } else {
        scene().switchToCloseup(7);
    }
}

void CloseupRoom10_7::openSafe() {
    // Both a click on the dial area and puzzleComplete lead here; whichever comes first does the
    // work, and maskItem is bound once.
    if (std::exchange(safeOpen_, true)) return;
    FXSounds::doPlay("SafeOpen");
    safeClosed->setVisible(false);
    dial2->setVisible(false);
    offClick(dialTapArea, &CloseupRoom10_7::onDialTapArea);
    dialTapArea->setVisible(false);
    auto& overview = scene().closeup<CloseupRoom10_1>(1);
    for (auto* c : {overview.dial1.get(), overview.dial2.get(), overview.safeClosed.get(), scene().safeClosed.get()})
        c->setVisible(false);
    onClick(maskItem, &CloseupRoom10_7::takeMask);
}

void CloseupRoom10_7::puzzleComplete() {
    if (std::exchange(handleDone_, true)) return;
    dial1->setVisible(false);
    dial2->setVisible(true);
    scene().goBack();
    openSafe();
}

void CloseupRoom10_7::takeMask() {
    if (std::exchange(maskTaken_, true)) return;
    FXSounds::doPlay("succ");
    offClick(maskItem, &CloseupRoom10_7::takeMask);
    maskItem->setVisible(false);
    scene().closeup<CloseupRoom10_1>(1).maskItem->setVisible(false);
    scene().maskItem->setVisible(false);
    scene().doorClosed->setVisible(false);
    scene().doorOpen->setVisible(true);
    TargetHandOver target("objRoom10", 49);
    target.freezeInventory();
    target.addItem(587, 246);
    // The hand-over object ends with this call, so the reward it returns is kept in reward_, where
    // reward() can give it out.
    reward_ = target.reward(*animation, *room10Target);
}

}  // namespace quorvel::rooms::room10
