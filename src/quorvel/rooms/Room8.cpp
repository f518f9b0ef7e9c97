/*
 * Sets the ladder and curtain for the start and lists three inner views for the back button, of
 * which the piano also needs a reset after it is hidden.
 */
#include "quorvel/rooms/Room8.h"

#include "quorvel/rooms/room8/CloseupRoom8_1.h"
#include "quorvel/rooms/room8/CloseupRoom8_2.h"

namespace quorvel::rooms {

Room8::Room8() : Scene(4) { init(); }

void Room8::startState() {
    ladder1->setVisible(true);
    ladder2->setVisible(false);
    curtain_cut->setVisible(false);
}

std::vector<BackLayer> Room8::backLayers() {
    auto& c1 = closeup<room8::CloseupRoom8_1>(1);
    auto& c2 = closeup<room8::CloseupRoom8_2>(2);
    // leaving the piano closes its cover over it again
    return {c2.chandelier_closeup, c1.notes_puzzle, {c1.piano_puzzle, {}, [&c1] { c1.closePiano(); }}};
}

}  // namespace quorvel::rooms
