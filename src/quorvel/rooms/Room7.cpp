/*
 * Keeps the generator hall and its closeups in step as the power changes and the door opens.
 * Several things are drawn twice, in the scene and in a closeup, so TurnOnBackUp() and OpenDoor()
 * update both copies in one call. The power signs are stacked, not swapped.
 */
#include "quorvel/rooms/Room7.h"

#include <initializer_list>

#include "quorvel/rooms/room7/CloseupRoom7_1.h"
#include "quorvel/rooms/room7/CloseupRoom7_3.h"
#include "quorvel/rooms/room7/CloseupRoom7_4.h"
#include "quorvel/rooms/room7/KorrinPuzzle.h"
#include "quorvel/rooms/room7/MainBreakersPuzzle.h"
#include "runtime/Tween.h"

namespace quorvel::rooms {

using Objects = std::initializer_list<runtime::DisplayObject*>;

Room7::Room7() : Scene(4) { init(); }

void Room7::startState() {
    // bracket2, shown here, and bracket_2, hidden below, are different clips whose names differ by
    // one underscore.
    for (auto* shown : Objects{door_closed.get(), cabinet_closed.get(), sparks.get(), bracket2.get(),
                               sparks_blue.get(), normal_power.get()})
        shown->setVisible(true);
    for (auto* hidden : Objects{switch_off.get(), pipe_on.get(), bracket_1.get(), bracket_2.get(), smoke1.get(),
                                sparks_red.get(), backup_power.get(), power_off.get()})
        hidden->setVisible(false);
}

// Checked in full whichever closeup is open.
std::vector<BackLayer> Room7::backLayers() {
    auto& c1 = closeup<room7::CloseupRoom7_1>(1);
    auto& c3 = closeup<room7::CloseupRoom7_3>(3);
    auto& c4 = closeup<room7::CloseupRoom7_4>(4);
    return {c1.squarePzl, c1.mainBreakPzl, c4.pipes_closeup, c4.power_closeup, c3.pipe_closeup};
}

void Room7::TurnOnBackUp() {
    for (auto* shown : Objects{backup_power.get(), smoke1.get(), sparks_red.get()}) shown->setVisible(true);
    // Only the blue clips are hidden; normal_power stays visible under backup_power.
    sparks_blue->setVisible(false);
    auto& c4 = closeup<room7::CloseupRoom7_4>(4);
    for (auto* shown : Objects{c4.smoke.get(), c4.red_power.get(), c4.pipes_smoke.get(), c4.power_red_power.get()})
        shown->setVisible(true);
    c4.blue_power->setVisible(false);
    c4.power_blue_power->setVisible(false);
}

void Room7::fadeInPowerState(runtime::MovieClip& sign, double seconds) {
    sign.setVisible(true);
    // Alpha drops to 0 in the same call that shows the sign, so it does not appear at full
    // strength before the fade. Calling this on a sign already shown starts its fade again from 0.
    sign.setAlpha(0);
    runtime::Tween::to(&sign, seconds, {{"alpha", 1}});
}

void Room7::OpenDoor() {
    auto& c3 = closeup<room7::CloseupRoom7_3>(3);
    door_closed->setVisible(false);
    c3.door_closed->setVisible(false);
    // The door's button appears only in the closeup; the scene just loses its closed door.
    c3.btn_door->setVisible(true);
}

}  // namespace quorvel::rooms
