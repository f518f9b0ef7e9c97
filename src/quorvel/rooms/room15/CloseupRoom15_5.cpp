/*
 * Runs the machine as a timed sequence. onHand needs the lightning visible and the locked object
 * selected; it then uses up the object and schedules startZap and endZap. endZap wires the freed
 * object to handOver, which passes the target on and starts the reward. zapping_ and handedOver_
 * are never cleared, so neither the zap nor the hand-over can happen twice.
 */
#include "quorvel/rooms/room15/CloseupRoom15_5.h"

#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room15.h"
#include "quorvel/rooms/TargetHandOver.h"
#include "quorvel/rooms/room15/CloseupRoom15_1.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room15 {

using runtime::Tween;
using ui::Inventory;

CloseupRoom15_5::CloseupRoom15_5() {
    for (auto* c : {lightning.get(), object_inactive.get(), forcefield.get(), animation.get()}) c->setVisible(false);
    object_zapped->setVisible(true);
    object_zapped->setAlpha(0.01);
    object_free->setVisible(true);
    // Only the alpha hides this clip: endZap fades it in without calling setVisible.
    object_free->setAlpha(0);
    onPress(hand_btn, &CloseupRoom15_5::onHand);
}

// The zap, timed from the tap.
void CloseupRoom15_5::onHand() {
    if (zapping_ || !lightning->visible() || !Inventory::isSelected("object_locked")) return;
    zapping_ = true;
    FXSounds::doPlay("Whoosh");
    object_inactive->setVisible(true);
    hand_btn->setVisible(false);
    Inventory::removeType("object_locked");
    scene().item_zapped->setVisible(true);
    Tween::delayedCall(0.2, [this] { startZap(); }, this);
    Tween::delayedCall(0.4, [] { FXSounds::doPlay("Electr_burst"); }, this);
    Tween::delayedCall(1.5, [this] { endZap(); }, this);
}

void CloseupRoom15_5::startZap() {
    // Started 0.2 after the tap with a length of 2, this fade would end at 2.2, but endZap turns
    // it round at 1.5.
    Tween::to(object_zapped.get(), 2, {{"alpha", 1}}, {.owner = this});
    Tween::to(object_inactive.get(), 1.2, {{"alpha", 0}}, {.owner = this});
    forcefield->setVisible(true);
    forcefield->setAlpha(0.01);
    // Enlarged while its alpha is still 0, so that endZap has a scale to ease back from.
    object_free->setScale(1.1);
}

void CloseupRoom15_5::endZap() {
    // takes the alpha over from the fade-in still running
    Tween::to(object_zapped.get(), 1.5, {{"alpha", 0}}, {.owner = this});
    Tween::to(lightning.get(), 0.2, {{"alpha", 0}}, {.owner = this});
    Tween::to(forcefield.get(), 2.5, {{"alpha", 1}}, {.owner = this});
    Tween::to(object_free.get(), 1.5, {{"scaleX", 1}, {"scaleY", 1}, {"alpha", 1}},
              {.ease = runtime::ease::backOut, .owner = this});
    offPress(hand_btn, &CloseupRoom15_5::onHand);
    onPress(object_free, &CloseupRoom15_5::handOver);
    auto& room = scene();
    room.item_zapped->setVisible(false);
    room.object_free_hand->setVisible(true);
    room.forcefield->setVisible(true);
}

void CloseupRoom15_5::handOver() {
    if (std::exchange(handedOver_, true)) return;
    FXSounds::doPlay("succ");
    object_free->setVisible(false);
    offPress(object_free, &CloseupRoom15_5::handOver);
    TargetHandOver target("objRoom15", 49);
    target.addItem(*object_free);
    target.freezeInventory();
    auto& room = scene();
    room.closeup<CloseupRoom15_1>(1).exit_btn->setVisible(true);
    room.object_free_hand->setVisible(false);
    // Keeping the pointer in reward_ gives this closeup a share in the animation's ownership and
    // lets reward() hand it out.
    reward_ = target.reward(*animation, *room15Target);
}

}  // namespace quorvel::rooms::room15
