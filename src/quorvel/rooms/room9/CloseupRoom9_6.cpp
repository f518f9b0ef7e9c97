/*
 * Sets the first state of the main door's view, which closeups 2, 3 and 4 change later, and lets
 * exit_btn leave the room once closeup 4 has room9Complete set.
 */
#include "quorvel/rooms/room9/CloseupRoom9_6.h"

#include "quorvel/rooms/Room9.h"
#include "quorvel/rooms/room9/CloseupRoom9_4.h"

namespace quorvel::rooms::room9 {

CloseupRoom9_6::CloseupRoom9_6() {
    for (auto* shown : {delva1.get(), delva2.get(), vent_cover.get()}) shown->setVisible(true);
    for (auto* hidden : {delva1_br.get(), delva2_br.get(), brush.get(), door_open.get()}) hidden->setVisible(false);
    onClick(exit_btn, &CloseupRoom9_6::leave);
}

void CloseupRoom9_6::leave() {
    if (!scene().closeup<CloseupRoom9_4>(4).room9Complete) return;
    scene().exitRoom();
}

}  // namespace quorvel::rooms::room9
