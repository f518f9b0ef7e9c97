/*
 * Keeps the container shut until its puzzle reports success, then lets the talisman inside be
 * taken. A click on the cover only brings up the puzzle; puzzleComplete removes the cover here, in
 * closeup 1 and on the scene.
 */
#include "quorvel/rooms/room10/CloseupRoom10_6.h"

#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room10.h"
#include "quorvel/rooms/room10/BoxCirclesPuzzle.h"
#include "quorvel/rooms/room10/CloseupRoom10_1.h"

namespace quorvel::rooms::room10 {

CloseupRoom10_6::CloseupRoom10_6() {
    puzzle->setVisible(false);
    onClick(cover, &CloseupRoom10_6::showPuzzle);
}

void CloseupRoom10_6::showPuzzle() {
    FXSounds::doPlay("Click");
    puzzle->setVisible(true);
}

void CloseupRoom10_6::puzzleComplete() {
    // The exchange sets the flag and tests its old value in one step, so a second report changes
    // nothing and does not bind the talisman's click again.
    if (std::exchange(open_, true)) return;
    puzzle->setVisible(false);
    FXSounds::doPlay("Whoosh");
    offClick(cover, &CloseupRoom10_6::showPuzzle);
    cover->setVisible(false);
    scene().closeup<CloseupRoom10_1>(1).cover->setVisible(false);
    scene().containerCover->setVisible(false);
    onClick(talisman, &CloseupRoom10_6::collectTalisman);
}

void CloseupRoom10_6::collectTalisman() {
    pickUp(*talisman, "ItemTalisman3Room10", int(talisman->x() + 100), int(talisman->y() + 70),
           {scene().closeup<CloseupRoom10_1>(1).talisman2.get()});
}

}  // namespace quorvel::rooms::room10
