/*
 * Shows the knife and hands it over on a click, dropping the handler only when the pickup
 * succeeds.
 */
#include "quorvel/rooms/room8/CloseupRoom8_3.h"

#include "quorvel/rooms/Room8.h"

namespace quorvel::rooms::room8 {

CloseupRoom8_3::CloseupRoom8_3() {
    knife->setVisible(true);
    onClick(knife, &CloseupRoom8_3::takeKnife);
}

void CloseupRoom8_3::takeKnife() {
    if (pickUp(*knife, "ItemKnifeRoom8")) offClick(knife, &CloseupRoom8_3::takeKnife);
}

}  // namespace quorvel::rooms::room8
