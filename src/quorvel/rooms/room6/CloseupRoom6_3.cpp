/*
 * Shows the closed door at the start and leaves the room when open_door is clicked.
 */
#include "quorvel/rooms/room6/CloseupRoom6_3.h"

#include "quorvel/rooms/Room6.h"

namespace quorvel::rooms::room6 {

CloseupRoom6_3::CloseupRoom6_3() {
    door->setVisible(true);
    onClick(open_door, &CloseupRoom6_3::onOpenDoor);
}

void CloseupRoom6_3::onOpenDoor() { scene().exitRoom(); }

}  // namespace quorvel::rooms::room6
