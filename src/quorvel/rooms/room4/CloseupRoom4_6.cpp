/*
 * Hides the exit door at the start but wires it already, so a click once it shows leaves the room.
 */
#include "quorvel/rooms/room4/CloseupRoom4_6.h"

#include "quorvel/rooms/Room4.h"

namespace quorvel::rooms::room4 {

CloseupRoom4_6::CloseupRoom4_6() {
    open_door->setVisible(false);
    onClick(open_door, &CloseupRoom4_6::onDoorClick);
}

void CloseupRoom4_6::onDoorClick() { scene().exitRoom(); }

}  // namespace quorvel::rooms::room4
