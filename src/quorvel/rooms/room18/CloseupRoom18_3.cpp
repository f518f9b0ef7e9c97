/*
 * Opens the ball lock's overlay from the safe, then lets the player take the rope and the tool.
 * The solved lock calls safeUnlocked, which swaps the closed safe for the open one and arms the
 * two item buttons. Until then neither item answers a press.
 */
#include "quorvel/rooms/room18/CloseupRoom18_3.h"

#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room18.h"
#include "quorvel/rooms/room18/SafePuzzle.h"

namespace quorvel::rooms::room18 {

CloseupRoom18_3::CloseupRoom18_3() {
    safePzl = addOverlay<SafePuzzle>("safePzl");
    onPress(safe_btn, &CloseupRoom18_3::showSafePuzzle);
}

void CloseupRoom18_3::showSafePuzzle() {
    safePzl->setVisible(true);
    FXSounds::doPlay("Click");
}

void CloseupRoom18_3::safeUnlocked() {
    // Later calls stop here, so the item presses are not added again.
    if (std::exchange(open_, true)) return;
    FXSounds::doPlay("DoorSciFi");
    safePzl->setVisible(false);
    safe_closed->setVisible(false);
    scene().safe_open->setVisible(true);
    safe_btn->setVisible(false);
    offPress(safe_btn, &CloseupRoom18_3::showSafePuzzle);
    onPress(rope_btn, &CloseupRoom18_3::collectRope);
    onPress(tool_btn, &CloseupRoom18_3::collectTool);
}

void CloseupRoom18_3::collectRope() {
    // Only a successful pick-up removes the press.
    if (pickUp(*rope, "Room18Rope", int(rope_btn->x()), int(rope_btn->y())))
        offPress(rope_btn, &CloseupRoom18_3::collectRope);
}

void CloseupRoom18_3::collectTool() {
    if (pickUp(*tool, "Room18Tool", int(tool_btn->x()), int(tool_btn->y())))
        offPress(tool_btn, &CloseupRoom18_3::collectTool);
}

}  // namespace quorvel::rooms::room18
