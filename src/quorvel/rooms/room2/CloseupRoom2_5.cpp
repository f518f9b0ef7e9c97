/*
 * Leaves the room through the window clip, which starts hidden and so can't be clicked yet.
 */
#include "quorvel/rooms/room2/CloseupRoom2_5.h"

#include "quorvel/rooms/Room2.h"

namespace quorvel::rooms::room2 {

CloseupRoom2_5::CloseupRoom2_5() {
    open->setVisible(false);
    onClick(open, &CloseupRoom2_5::onOpenClick);
}

void CloseupRoom2_5::onOpenClick() { scene().exitRoom(); }

}  // namespace quorvel::rooms::room2
