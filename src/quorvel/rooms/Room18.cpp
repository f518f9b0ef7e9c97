/*
 * Four of the hangar's six end conditions are read from clip visibility and two from flags, so the
 * scene itself is the record of progress. Hooking the rope sets one flag and ends in
 * checkComplete(), which acts once: it hands over the plane and turns on the exit. Until then the
 * exit button is hidden and its handler does nothing.
 */
#include "quorvel/rooms/Room18.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/RewardAnimation.h"
#include "quorvel/rooms/TargetHandOver.h"
#include "quorvel/rooms/room18/CloseupRoom18_3.h"
#include "quorvel/rooms/room18/CloseupRoom18_4.h"
#include "quorvel/rooms/room18/IgnitionPuzzle.h"
#include "quorvel/rooms/room18/SafePuzzle.h"
#include "quorvel/ui/Inventory.h"

namespace quorvel::rooms {

using ui::Inventory;

// init() is called from this body, not by the base, because the children are constructed after
// Scene and startState() reaches this override only from here on.
Room18::Room18() : Scene(5) {
    exposeBool("jeepStarted", &jeepStarted);
    exposeBool("jeepHooked", &jeepHooked);
    exposeBool("roomComplete", &roomComplete_);
    init();
}

void Room18::startState() {
    exit_btn->setVisible(false);
    for (auto* c : {animation.get(), car_jack_down.get(), car_jack_up.get(), jeep_up.get(),
                    shadow1_up.get(), back_tyre_up.get(), front_tyre.get(), spare_up.get(), rope_down.get(),
                    rope_up.get(), safe_open.get()})
        c->setVisible(false);
    onPress(rope_btn, &Room18::onRopeBtn);
    onPress(exit_btn, &Room18::onExitBtn);
}

std::vector<BackLayer> Room18::backLayers() {
    return {closeup<room18::CloseupRoom18_4>(4).ignitionPzl, closeup<room18::CloseupRoom18_3>(3).safePzl};
}

void Room18::onRopeBtn() {
    if (!Inventory::isSelected("Room18Rope")) return;
    FXSounds::doPlay("ImpactMetalCling");
    jeepHooked = true;
    auto& c4 = closeup<room18::CloseupRoom18_4>(4);
    // The jeep's height decides which rope is shown, and the scene and closeup 4 must show the
    // same one.
    if (c4.jeepLifted) {
        rope_up->setVisible(true);
        c4.rope_up->setVisible(true);
    } else {
        c4.rope_down->setVisible(true);
        rope_down->setVisible(true);
    }
    Inventory::removeType("Room18Rope");
    checkComplete();
}

bool Room18::allDone() const {
    // car_jack_up starts hidden, so its test already holds at the start and fails only while that
    // clip is shown.
    return front_tyre->visible() && back_tyre_up->visible() && !door_closed->visible() && !car_jack_up->visible() &&
           jeepStarted && jeepHooked;
}

void Room18::checkComplete() {
    if (roomComplete_ || !allDone()) return;
    // the plane is shown on the bare scene
    goBack();
    // Each goBack() undoes one level: with a puzzle open, the first hides it and the second closes
    // the closeup beneath.
    goBack();
    FXSounds::doPlay("succ");
    roomComplete_ = true;
    exit_btn->setVisible(true);
    TargetHandOver target("objRoom18", 49);
    target.addItem(463, 397);
    target.freezeInventory();
    reward_ = target.reward(*animation, *room18Target);
}

void Room18::onExitBtn() {
    if (roomComplete_) exitRoom();
}

}  // namespace quorvel::rooms
