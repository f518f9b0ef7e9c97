/*
 * Ends the chapter when three clips are shown and the rope is hidden, which makes the order of the
 * four steps irrelevant. completeSoon() delays the check, and room19Complete() steps back, hands
 * over the yacht and keeps the reward. The exit button follows only from the reward's onHidden
 * callback, later than the completed flag.
 */
#include "quorvel/rooms/Room19.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/RewardAnimation.h"
#include "quorvel/rooms/TargetHandOver.h"
#include "quorvel/rooms/room19/BedroomCloseup.h"
#include "quorvel/rooms/room19/ChestPuzzle.h"
#include "quorvel/rooms/room19/CloseupRoom19_1.h"
#include "quorvel/rooms/room19/CloseupRoom19_2.h"
#include "quorvel/rooms/room19/CloseupRoom19_4.h"
#include "quorvel/rooms/room19/CompassPuzzle.h"
#include "quorvel/rooms/room19/NavPuzzle.h"
#include "quorvel/rooms/room19/UnlockPuzzle.h"
#include "runtime/Tween.h"

namespace quorvel::rooms {

Room19::Room19() : Scene(4) {
    exposeBool("room19Completed", &room19Completed);
    init();
}

void Room19::startState() {
    exit_btn->setVisible(false);
    for (auto* c : {animation.get(), chest_open.get(), ignition_key.get(), engine_on.get(),
                    steering_unlocked.get(), route_set.get()})
        c->setVisible(false);
    onPress(exit_btn, &Room19::onExitBtn);
}

std::vector<BackLayer> Room19::backLayers() {
    auto& c1 = closeup<room19::CloseupRoom19_1>(1);
    auto& c2 = closeup<room19::CloseupRoom19_2>(2);
    auto& c4 = closeup<room19::CloseupRoom19_4>(4);
    // goBack() hides the first visible entry, so drawers_closeup must stand before the
    // bedrmCloseup that holds it. With both open, one press hides the drawers and the next the
    // bedroom; the other order would hide the bedroom first.
    return {c1.key_closeup, c1.compassPzl,    c2.chestPzl,        c4.bedrmCloseup->drawers_closeup,
            c4.unlockPzl,   c4.NavPzl,        c4.bedrmCloseup};
}

bool Room19::departureReady() const {
    return engine_on->visible() && steering_unlocked->visible() && route_set->visible() && !rope->visible();
}

void Room19::completeSoon() {
    // The steps are tested when the delay ends, not now. If two calls are pending, the first to
    // find all four done sets room19Completed and the second returns at once.
    runtime::Tween::delayedCall(0.5, [this] { room19Complete(); }, this);
}

void Room19::room19Complete() {
    if (room19Completed || !departureReady()) return;
    goBack();
    goBack();
    room19Completed = true;
    TargetHandOver target("room19obj", 49);
    target.addItem(582, 267);
    target.freezeInventory();
    FXSounds::doPlay("succ");
    reward_ = target.reward(*animation, *room19Target);
    // the way out appears only once the yacht has been shown
    reward_->onHidden = [this] { exit_btn->setVisible(true); };
}

void Room19::onExitBtn() {
    if (room19Completed) exitRoom();
}

}  // namespace quorvel::rooms
