/*
 * Sets the living room's opening picture and makes the gem puzzle the one view that a back press
 * hides before the closeups close.
 */
#include "quorvel/rooms/Room2.h"

#include "quorvel/rooms/room2/CloseupRoom2_1.h"
#include "quorvel/rooms/room2/GemPuzzle.h"

namespace quorvel::rooms {

Room2::Room2() : Scene(5) { init(); }

void Room2::startState() {
    // The lists hold pointers to the Clip wrappers, so each entry is dereferenced once before the
    // arrow reaches the display object.
    for (auto* shown : {&bg, &bg_windows, &sunlight, &pillow1, &pillow2, &key, &box_closed, &cover})
        (*shown)->setVisible(true);
    for (auto* hidden : {&window_open, &drape, &cabinet_closed, &butterfly1, &butterfly2})
        (*hidden)->setVisible(false);
}

std::vector<BackLayer> Room2::backLayers() { return {closeup<room2::CloseupRoom2_1>(1).gemPuzzle}; }

}  // namespace quorvel::rooms
