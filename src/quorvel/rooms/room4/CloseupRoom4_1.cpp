/*
 * Moves the handle from the wall into the inventory on a tap, and stops listening only once pickUp
 * reports success.
 */
#include "quorvel/rooms/room4/CloseupRoom4_1.h"

#include "quorvel/rooms/Room4.h"

namespace quorvel::rooms::room4 {

CloseupRoom4_1::CloseupRoom4_1() {
    handle->setVisible(true);
    onClick(handle, &CloseupRoom4_1::onHandleClick);
}

void CloseupRoom4_1::onHandleClick() {
    if (pickUp(*handle, "ItemHandleRoom4", 460, 400, {scene().handle.get()}))
        offClick(handle, &CloseupRoom4_1::onHandleClick);
}

}  // namespace quorvel::rooms::room4
