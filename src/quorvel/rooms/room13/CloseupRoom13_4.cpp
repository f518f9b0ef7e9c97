/*
 * Presses lead through the table in stages: the first takes the cover off, later ones show the
 * ring closeup, and lock_view_btn there opens the symbol lock. When LockView calls unlockComplete,
 * a delayed unlock discards the overlay and arms objRoom13. Pressing that sets room13Complete,
 * which CloseupRoom13_3 reads at its exit door, and starts the reward.
 */
#include "quorvel/rooms/room13/CloseupRoom13_4.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room13.h"
#include "quorvel/rooms/TargetHandOver.h"
#include "quorvel/rooms/room13/CloseupRoom13_3.h"
#include "quorvel/rooms/room13/LockView.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room13 {

using ui::Inventory;

CloseupRoom13_4::CloseupRoom13_4() {
    exposeBool("room13Complete", &room13Complete);

    table_covered->setVisible(true);
    puzzle_cover->setVisible(true);
    ring->setVisible(true);
    ring_closeup->setVisible(false);
    animation->setVisible(false);
    for (auto& l : lights) l->setVisible(false);
    lockView = addOverlay<LockView>("lockView");
    onPress(table_btn, &CloseupRoom13_4::removeCover);
}

void CloseupRoom13_4::removeCover() {
    table_covered->setVisible(false);
    scene().table_uncovered->setVisible(true);
    FXSounds::doPlay("Fabric");
    // The same spot changes its meaning: without this swap a later press would run removeCover
    // again as well as showing the closeup.
    offPress(table_btn, &CloseupRoom13_4::removeCover);
    onPress(table_btn, &CloseupRoom13_4::showRingCloseup);
}

void CloseupRoom13_4::showRingCloseup() {
    ring_closeup->setVisible(true);
    // Once unlock has reset lockView, reopening the closeup no longer arms the button.
    if (lockView) onPress(lock_view_btn, &CloseupRoom13_4::showLockView);
    FXSounds::doPlay("Click");
}

void CloseupRoom13_4::showLockView() {
    if (!lockView) return;
    lockView->setVisible(true);
    lockView->resetLock();
    FXSounds::doPlay("Click");
}

void CloseupRoom13_4::unlockComplete() {
    runtime::Tween::delayedCall(0.8, [this] { unlock(); }, this);
}

void CloseupRoom13_4::unlock() {
    if (!lockView) return;
    FXSounds::doPlay("ArrowHit");
    // the lock leaves for good, and nothing of it runs on
    lockView->setVisible(false);
    if (lockView->parent() == this) removeChild(lockView.get());
    // The overlay's own delayed calls capture its bare pointer, so they are cancelled while it
    // still exists; the reset comes last.
    lockView->cancelSubtree();
    lockView.reset();
    puzzle_cover->setVisible(false);
    cover->setVisible(false);
    for (auto& l : lights) l->setVisible(false);
    red_lights->setVisible(false);
    onPress(objRoom13, &CloseupRoom13_4::onObjectClick);
    lock_view_btn->setVisible(false);
    offPress(lock_view_btn, &CloseupRoom13_4::showLockView);
}

void CloseupRoom13_4::onObjectClick() {
    if (room13Complete) return;
    FXSounds::doPlay("succ");
    room13Complete = true;
    ring->setVisible(false);
    objRoom13->setVisible(false);
    Inventory::removeType("Room13Tool_lense");
    offPress(objRoom13, &CloseupRoom13_4::onObjectClick);
    scene().door_closed->setVisible(false);
    scene().closeup<CloseupRoom13_3>(3).door_open->setVisible(true);
    TargetHandOver target("objRoom13", 49);
    target.freezeInventory();
    target.addItem(*objRoom13);
    // The member keeps the reward alive after the local target is gone.
    reward_ = target.reward(*animation, *room13Target);
}

}  // namespace quorvel::rooms::room13
