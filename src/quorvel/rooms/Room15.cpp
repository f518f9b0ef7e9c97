/*
 * Sets the opening look, lists the back layers from closeups 1 and 2, and checks on every frame
 * that closeup 4's clues stay hidden while it is closed.
 */
#include "quorvel/rooms/Room15.h"

#include "quorvel/rooms/room15/CloseupRoom15_1.h"
#include "quorvel/rooms/room15/CloseupRoom15_2.h"
#include "quorvel/rooms/room15/CloseupRoom15_4.h"
#include "quorvel/rooms/room15/PuzzleColors.h"

namespace quorvel::rooms {

Room15::Room15() : Scene(5) { init(); }

void Room15::startState() {
    object_locked->setVisible(true);
    for (auto* c : {object_free.get(), electricity_on.get(), drawer_open.get(), item_zapped.get(),
                    object_free_hand.get(), forcefield.get()})
        c->setVisible(false);
    addEventListener(runtime::Event::ENTER_FRAME, this, &Room15::lightsOff);
}

// A clue shows only while closeup 4 is open.
void Room15::lightsOff(runtime::Event*) {
    auto& c4 = closeup<room15::CloseupRoom15_4>(4);
    // An open closeup is a child of the room, so any other parent, or none, means closeup 4 is
    // closed.
    if (c4.parent() == this) return;
    for (auto* clue : c4.clues()) clue->setVisible(false);
}

std::vector<BackLayer> Room15::backLayers() {
    auto& c1 = closeup<room15::CloseupRoom15_1>(1);
    auto& c2 = closeup<room15::CloseupRoom15_2>(2);
    return {c1.bag_lock, c1.couch_closeup, c1.electricityPuzzle, c2.pColors};
}

}  // namespace quorvel::rooms
