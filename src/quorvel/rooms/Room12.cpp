/*
 * Shows the water at the start and gathers four views from closeups 1, 2 and 4 as back layers,
 * with closeup 2's drawerPuzzle ahead of its drawer_closeup.
 */
#include "quorvel/rooms/Room12.h"

#include "quorvel/rooms/room12/CloseupRoom12_1.h"
#include "quorvel/rooms/room12/CloseupRoom12_2.h"
#include "quorvel/rooms/room12/CloseupRoom12_4.h"

namespace quorvel::rooms {

Room12::Room12() : Scene(4) { init(); }

void Room12::startState() { water->setVisible(true); }

std::vector<BackLayer> Room12::backLayers() {
    auto& c1 = closeup<room12::CloseupRoom12_1>(1);
    auto& c2 = closeup<room12::CloseupRoom12_2>(2);
    auto& c4 = closeup<room12::CloseupRoom12_4>(4);
    return {c1.tvPuzzle, c2.drawerPuzzle, c2.drawer_closeup, c4.panel_puzzle};
}

}  // namespace quorvel::rooms
