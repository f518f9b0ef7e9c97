/*
 * Shows the hammer and lets a click pick it up; the handler stays on until a pick-up succeeds.
 */
#include "quorvel/rooms/room9/CloseupRoom9_5.h"

#include "quorvel/rooms/Room9.h"

namespace quorvel::rooms::room9 {

CloseupRoom9_5::CloseupRoom9_5() {
    hammer->setVisible(true);
    onClick(hammer, &CloseupRoom9_5::takeHammer);
}

void CloseupRoom9_5::takeHammer() {
    if (pickUp(*hammer, "hammer")) offClick(hammer, &CloseupRoom9_5::takeHammer);
}

}  // namespace quorvel::rooms::room9
