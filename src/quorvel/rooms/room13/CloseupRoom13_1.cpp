/*
 * Shows the spear and lets a press on it run onSpearClick(), which picks it up.
 */
#include "quorvel/rooms/room13/CloseupRoom13_1.h"

#include "quorvel/rooms/Room13.h"

namespace quorvel::rooms::room13 {

CloseupRoom13_1::CloseupRoom13_1() {
    spear->setVisible(true);
    onPress(spear, &CloseupRoom13_1::onSpearClick);
}

}  // namespace quorvel::rooms::room13
