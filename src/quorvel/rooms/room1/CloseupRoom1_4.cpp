/*
 * Shows the way out: door_open starts hidden, CloseupRoom1_2 reveals it, and pressing it leaves
 * the room.
 */
#include "quorvel/rooms/room1/CloseupRoom1_4.h"

#include "quorvel/rooms/Room1.h"

namespace quorvel::rooms::room1 {

CloseupRoom1_4::CloseupRoom1_4() {
    door_open->setVisible(false);
    onPress(door_open, &CloseupRoom1_4::onDoorClick);
}

void CloseupRoom1_4::onDoorClick() { scene().exitRoom(); }

}  // namespace quorvel::rooms::room1
