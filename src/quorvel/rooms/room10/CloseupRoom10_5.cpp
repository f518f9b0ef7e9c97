/*
 * Opens the stand on a click and then lets the talisman behind its door be picked up. Closeups 1
 * and 10 and the scene have their own standclosed clips, so openStand hides those along with this
 * closeup's door.
 */
#include "quorvel/rooms/room10/CloseupRoom10_5.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room10.h"
#include "quorvel/rooms/room10/CloseupRoom10_1.h"
#include "quorvel/rooms/room10/CloseupRoom10_10.h"

namespace quorvel::rooms::room10 {

CloseupRoom10_5::CloseupRoom10_5() { onClick(closed, &CloseupRoom10_5::openStand); }

void CloseupRoom10_5::openStand() {
    offClick(closed, &CloseupRoom10_5::openStand);
    FXSounds::doPlay("Whoosh");
    closed->setVisible(false);
    scene().closeup<CloseupRoom10_1>(1).standclosed->setVisible(false);
    scene().closeup<CloseupRoom10_10>(10).standclosed->setVisible(false);
    scene().standclosed->setVisible(false);
    // Bound only once the door is gone, so a click cannot collect the talisman while the stand is
    // shut.
    onClick(talisman, &CloseupRoom10_5::collectTalisman);
}

void CloseupRoom10_5::collectTalisman() {
    pickUp(*talisman, "ItemTalisman2Room10", int(talisman->x() + 100), int(talisman->y() + 50),
           {scene().closeup<CloseupRoom10_1>(1).talisman.get(), scene().closeup<CloseupRoom10_10>(10).talisman.get()});
}

}  // namespace quorvel::rooms::room10
