/*
 * Shows the handle and hides what is still to be opened; with no layers listed, a back press goes
 * straight to closing the closeups.
 */
#include "quorvel/rooms/Room4.h"

#include "quorvel/rooms/room4/CloseupRoom4_6.h"

namespace quorvel::rooms {

Room4::Room4() : Scene(6) { init(); }

void Room4::startState() {
    handle->setVisible(true);
    for (auto* hidden : {&open_drawer2, &locker1, &locker2, &open_drawer, &open_box, &open_door})
        (*hidden)->setVisible(false);
}

void Room4::OpenDoor() {
    open_door->setVisible(true);
    // The closeup has its own copy of the door, so both must change together.
    closeup<room4::CloseupRoom4_6>(6).open_door->setVisible(true);
}

}  // namespace quorvel::rooms
