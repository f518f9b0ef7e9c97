/*
 * Starts the room with three clips hidden and names five views of closeup 1 as its back layers,
 * reading them anew at each call.
 */
#include "quorvel/rooms/Room11.h"

#include "quorvel/rooms/room11/CloseupRoom11_1.h"
#include "quorvel/rooms/room11/ElectricPuzzle.h"
#include "quorvel/rooms/room11/PowerPuzzle.h"

namespace quorvel::rooms {

Room11::Room11() : Scene(5) { init(); }

void Room11::startState() {
    bucket_acid->setVisible(false);
    hose_on->setVisible(false);
    trunk_open->setVisible(false);
}

std::vector<BackLayer> Room11::backLayers() {
    auto& c1 = closeup<room11::CloseupRoom11_1>(1);
    return {c1.powerPuzzle, c1.cage_closeup, c1.electricPuzzle, c1.panel_closeup, c1.moskvich_closeup};
}

}  // namespace quorvel::rooms
