/*
 * Shows the open door from the start and leaves the room on a click, with no condition checked
 * here.
 */
#include "quorvel/rooms/room5/CloseupRoom5_6.h"

#include "quorvel/rooms/Room5.h"

namespace quorvel::rooms::room5 {

CloseupRoom5_6::CloseupRoom5_6() {
    door_open->setVisible(true);
    onClick(door_open, &CloseupRoom5_6::onDoorClick);
}

void CloseupRoom5_6::onDoorClick() { scene().exitRoom(); }

}  // namespace quorvel::rooms::room5
