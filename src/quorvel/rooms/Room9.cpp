/*
 * Hides what the tower reveals later and orders its inner views for the back button, some of which
 * close together.
 */
#include "quorvel/rooms/Room9.h"

#include "quorvel/rooms/room9/CloseupRoom9_1.h"
#include "quorvel/rooms/room9/CloseupRoom9_2.h"
#include "quorvel/rooms/room9/CloseupRoom9_3.h"
#include "quorvel/rooms/room9/CloseupRoom9_4.h"
#include "quorvel/rooms/room9/ValvePuzzle.h"
#include "quorvel/rooms/room9/WheelPuzzle.h"

namespace quorvel::rooms {

Room9::Room9() : Scene(6) { init(); }

void Room9::startState() {
    for (auto* hidden : {cage_door_open.get(), delva1_br.get(), delva2_br.get(), brush.get(), chest_open.get(),
                         sword.get(), main_door_open.get()})
        hidden->setVisible(false);
}

// Inside the cage the sword view goes with the lock view and the valve board.
std::vector<BackLayer> Room9::backLayers() {
    auto& c1 = closeup<room9::CloseupRoom9_1>(1);
    auto& c2 = closeup<room9::CloseupRoom9_2>(2);
    auto& c3 = closeup<room9::CloseupRoom9_3>(3);
    auto& c4 = closeup<room9::CloseupRoom9_4>(4);
    // In an entry with a second list, those views are hidden along with the first. The sword entry
    // must precede the lock and valve entries: with sword and lock both shown, one press hides
    // both, while a lock entry placed first would leave the sword view up.
    return {c2.vent_closeup,
            c2.window_closeup,
            c3.shield_closeup,
            c1.wheelPuzzle,
            {c4.swordCloseup, {c4.valvePuzzle.get(), c4.lock_closeup.get()}},
            c4.lock_closeup,
            {c4.valvePuzzle, {c4.swordCloseup.get()}}};
}

}  // namespace quorvel::rooms
