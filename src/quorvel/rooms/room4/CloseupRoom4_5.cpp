/*
 * Works the lock over the sceptre and then hands the sceptre over. The handle, spent from the
 * inventory, supplies the hidden first wheel, and until that shows no wheel turns. Each wheel tap
 * steps one frame and tests all four; a match stops the taps and lifts the lock after 0.4 seconds.
 * Taking the sceptre ends with the inventory frozen and the scene told to open its door.
 */
#include "quorvel/rooms/room4/CloseupRoom4_5.h"

#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room4.h"
#include "quorvel/rooms/TargetHandOver.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room4 {

using ui::Inventory;

CloseupRoom4_5::CloseupRoom4_5() {
    skepter_lock->setVisible(true);
    for (auto& w : wheels) {
        w->gotoAndStop(1);
        w->setVisible(true);
        onClick(w, &CloseupRoom4_5::onWheelClick);
    }
    wheels[0]->setVisible(false);
    btn_handle->setVisible(true);
    onClick(btn_handle, &CloseupRoom4_5::onHandleClick);
    // the sceptre answers from the start: the lock drawn over it keeps it out of reach
    skepter->setVisible(true);
    onClick(skepter, &CloseupRoom4_5::onSkepterClick);
    animation->setVisible(false);
}

bool CloseupRoom4_5::solved() const {
    for (int k = 0; k < WHEELS; ++k)
        if (wheels[k]->currentFrame() != goal[k]) return false;
    return true;
}

void CloseupRoom4_5::onHandleClick() {
    if (!Inventory::isSelected("ItemHandleRoom4")) return;
    Inventory::removeType("ItemHandleRoom4");
    wheels[0]->setVisible(true);
    btn_handle->setVisible(false);
    offClick(btn_handle, &CloseupRoom4_5::onHandleClick);
    FXSounds::doPlay("Whoosh");
}

void CloseupRoom4_5::onWheelClick(runtime::Event* e) {
    if (!wheels[0]->visible()) return;
    auto* wheel = dynamic_cast<runtime::MovieClip*>(e->currentTarget);
    if (!wheel) return;
    FXSounds::doPlay("Woodstump");
    // Frames go 1, 2, 3 and back to 1, as 3 % 3 + 1 is 1. From all ones, two taps on the second
    // wheel and one on the fourth give the goal 1, 3, 1, 2.
    wheel->gotoAndStop(wheel->currentFrame() % WHEEL_FRAMES + 1);
    if (!solved()) return;
    FXSounds::doPlay("Unlock");
    // Dead wheels during the wait mean the match cannot be undone before the box opens.
    for (auto& w : wheels) offClick(w, &CloseupRoom4_5::onWheelClick);
    runtime::Tween::delayedCall(0.4, [this] { openBox(); }, this);
}

void CloseupRoom4_5::openBox() {
    skepter_lock->setVisible(false);
    scene().open_box->setVisible(true);
    FXSounds::doPlay("DoorCreak");
}

void CloseupRoom4_5::onSkepterClick() {
    // Set before anything else, so a repeated call cannot hand the sceptre over twice.
    if (std::exchange(taken_, true)) return;
    offClick(skepter, &CloseupRoom4_5::onSkepterClick);
    // the receiving slot is read before the sceptre arrives
    TargetHandOver target("objRoom4", 47);
    reward_ = target.reward(*animation, *room4Target);
    FXSounds::doPlay("succ");
    skepter->setVisible(false);
    target.addItem(*skepter);
    target.freezeInventory();
    scene().OpenDoor();
}

}  // namespace quorvel::rooms::room4
