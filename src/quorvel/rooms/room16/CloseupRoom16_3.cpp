/*
 * Opens the dial overlay from one button and leaves the room from the other. onExit goes by the
 * room16Complete flag of CloseupRoom16_4, not by how the door looks, and does nothing until it is
 * set.
 */
#include "quorvel/rooms/room16/CloseupRoom16_3.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room16.h"
#include "quorvel/rooms/room16/CirclePuzzle.h"
#include "quorvel/rooms/room16/CloseupRoom16_4.h"

namespace quorvel::rooms::room16 {

CloseupRoom16_3::CloseupRoom16_3() {
    // CloseupRoom16_4::collectUSB shows both clips when the room is completed.
    door_open->setVisible(false);
    no_file->setVisible(false);
    circPzl = addOverlay<CirclePuzzle>("circPzl");
    onPress(circle_puzzle_btn, &CloseupRoom16_3::showCirclePuzzle);
    onPress(exit_btn, &CloseupRoom16_3::onExit);
}

// Also once solved: the sliders not yet taken are still there.
void CloseupRoom16_3::showCirclePuzzle() {
    circPzl->setVisible(true);
    FXSounds::doPlay("Click");
}

void CloseupRoom16_3::onExit() {
    if (scene().closeup<CloseupRoom16_4>(4).room16Complete) scene().exitRoom();
}

}  // namespace quorvel::rooms::room16
