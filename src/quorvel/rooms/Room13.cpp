/*
 * Sets which state clips show at the start, takes its back layers from closeups 2, 3 and 4, and
 * has the back button clear a flag in closeup 6 before the scene's usual handling.
 */
#include "quorvel/rooms/Room13.h"

#include "quorvel/rooms/room13/CloseupRoom13_1.h"
#include "quorvel/rooms/room13/CloseupRoom13_2.h"
#include "quorvel/rooms/room13/CloseupRoom13_3.h"
#include "quorvel/rooms/room13/CloseupRoom13_4.h"
#include "quorvel/rooms/room13/CloseupRoom13_5.h"
#include "quorvel/rooms/room13/CloseupRoom13_6.h"
#include "quorvel/rooms/room13/LockView.h"

namespace quorvel::rooms {

Room13::Room13() : Scene(6) { init(); }

void Room13::startState() {
    hint_slider->setVisible(true);
    door_closed->setVisible(true);
    drawer_closed->setVisible(true);
    table_uncovered->setVisible(false);
    square_complete->setVisible(false);
    lense->setVisible(false);
}

void Room13::goBack(runtime::Event* e) {
    // Cleared whichever closeup is open, and ahead of the scene's handling, so it holds however
    // the press is then used.
    closeup<room13::CloseupRoom13_6>(6).proxymity1 = false;
    Scene::goBack(e);
}

std::vector<BackLayer> Room13::backLayers() {
    auto& c2 = closeup<room13::CloseupRoom13_2>(2);
    auto& c3 = closeup<room13::CloseupRoom13_3>(3);
    auto& c4 = closeup<room13::CloseupRoom13_4>(4);
    return {c2.key_puzzle, c3.slider_closeup, c4.lockView, c4.ring_closeup};
}

}  // namespace quorvel::rooms
