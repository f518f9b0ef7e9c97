/*
 * The button leads to closeup 5, which switchToCloseup knows by its zero-based index 4.
 */
#include "quorvel/rooms/room10/CloseupRoom10_10.h"

#include "quorvel/rooms/Room10.h"

namespace quorvel::rooms::room10 {

CloseupRoom10_10::CloseupRoom10_10() { onClick(btn5, &CloseupRoom10_10::showStand); }

void CloseupRoom10_10::showStand() { scene().switchToCloseup(4); }

}  // namespace quorvel::rooms::room10
