/*
 * Exposes the completion flag by address, hides one clip at the start and lists six back layers
 * from closeups 1 and 3.
 */
#include "quorvel/rooms/Room17.h"

#include "quorvel/rooms/room17/BedroomCloseup1.h"
#include "quorvel/rooms/room17/BedroomCloseup2.h"
#include "quorvel/rooms/room17/CloseupRoom17_1.h"
#include "quorvel/rooms/room17/CloseupRoom17_3.h"
#include "quorvel/rooms/room17/PicturePuzzle.h"
#include "quorvel/rooms/room17/SafeCloseup.h"
#include "quorvel/rooms/room17/SafePuzzle.h"

namespace quorvel::rooms {

Room17::Room17() : Scene(5) {
    exposeBool("room17Complete", &room17Complete);
    init();
}

void Room17::startState() { no_key->setVisible(false); }

std::vector<BackLayer> Room17::backLayers() {
    auto& c1 = closeup<room17::CloseupRoom17_1>(1);
    auto& c3 = closeup<room17::CloseupRoom17_3>(3);
    // picPuzzle belongs to bedroom1 and stands ahead of it in the list; bedroom1 must exist by the
    // time this runs.
    return {c1.bedroom1->picPuzzle, c1.bedroom1, c1.bedroom2, c3.safeCloseup, c3.safePzl, c3.puzzle};
}

}  // namespace quorvel::rooms
