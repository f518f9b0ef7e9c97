#include "quorvel/rooms/Room3.h"

#include "quorvel/rooms/room3/CloseupRoom3_1.h"
#include "quorvel/rooms/room3/CloseupRoom3_2.h"
#include "quorvel/rooms/room3/SafeLockPuzzle.h"

namespace quorvel::rooms {

Room3::Room3() : Scene(4) { init(); }

void Room3::startState() {
    for (auto* shown : {flowers.get(), vase.get(), glass_not_broken.get(), card.get()}) shown->setVisible(true);
    for (auto* hidden : {folder_open.get(), painting_open.get(), safe_open.get(), door_open.get()})
        hidden->setVisible(false);
}

// From the safe lock the player steps back to the painting, then to the wall
// with the exit door.
std::vector<BackLayer> Room3::backLayers() {
    auto& c1 = closeup<room3::CloseupRoom3_1>(1);
    auto& c2 = closeup<room3::CloseupRoom3_2>(2);
    return {c1.hint_zoomin, c2.safeLockPuzzle, c2.picture_puzzle};
}

}  // namespace quorvel::rooms
