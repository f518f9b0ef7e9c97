/*
 * Starts the room with the plug, both open doors and the file_not_found clip hidden, and offers
 * three views from closeups 3 and 4 as back layers.
 */
#include "quorvel/rooms/Room16.h"

#include "quorvel/rooms/room16/CirclePuzzle.h"
#include "quorvel/rooms/room16/CloseupRoom16_3.h"
#include "quorvel/rooms/room16/CloseupRoom16_4.h"
#include "quorvel/rooms/room16/CodePuzzle.h"

namespace quorvel::rooms {

Room16::Room16() : Scene(5) { init(); }

void Room16::startState() {
    plug_on->setVisible(false);
    door2_open->setVisible(false);
    door1_open->setVisible(false);
    file_not_found->setVisible(false);
}

std::vector<BackLayer> Room16::backLayers() {
    auto& c4 = closeup<room16::CloseupRoom16_4>(4);
    return {closeup<room16::CloseupRoom16_3>(3).circPzl, c4.codePzl, c4.computer_closeup};
}

}  // namespace quorvel::rooms
