/*
 * Sets the library's opening state and keeps the way to the sixth closeup hidden until OpenDoor()
 * shows the exit door and its button together.
 */
#include "quorvel/rooms/Room5.h"

#include "quorvel/rooms/room5/CloseupRoom5_4.h"
#include "quorvel/rooms/room5/CloseupRoom5_5.h"
#include "quorvel/rooms/room5/LockPuzzle.h"

namespace quorvel::rooms {

Room5::Room5() : Scene(6) { init(); }

void Room5::startState() {
    lighter_fuel->setVisible(true);
    matches->setVisible(true);
    for (auto* hidden : {fire.get(), symbols.get(), numbers.get(), mirror_active.get(), open_door2.get(),
                         open_door1.get(), exit_door.get()})
        hidden->setVisible(false);
    for (auto& d : digits) {
        // The digits sit under the hidden numbers clip and are also transparent, so one is seen
        // only when numbers is shown and that digit's alpha is raised.
        d->setVisible(true);
        d->setAlpha(0);
    }
    closeup_btn_6->setVisible(false);
}

void Room5::OpenDoor() {
    exit_door->setVisible(true);
    closeup_btn_6->setVisible(true);
}

std::vector<BackLayer> Room5::backLayers() {
    return {closeup<room5::CloseupRoom5_4>(4).books_zoomin, closeup<room5::CloseupRoom5_5>(5).lockPuzzle};
}

}  // namespace quorvel::rooms
