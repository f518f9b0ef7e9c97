/*
 * A press on exit_btn leaves the room only when closeup 1 has room11Complete set; until then it
 * does nothing.
 */
#include "quorvel/rooms/room11/CloseupRoom11_5.h"

#include "quorvel/rooms/Room11.h"
#include "quorvel/rooms/room11/CloseupRoom11_1.h"

namespace quorvel::rooms::room11 {

CloseupRoom11_5::CloseupRoom11_5() { onPress(exit_btn, &CloseupRoom11_5::onDorrClick); }

void CloseupRoom11_5::onDorrClick() {
    if (scene().closeup<CloseupRoom11_1>(1).room11Complete) scene().exitRoom();
}

}  // namespace quorvel::rooms::room11
