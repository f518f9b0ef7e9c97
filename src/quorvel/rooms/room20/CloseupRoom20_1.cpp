/*
 * Runs the exit door: the lock button shows the lock overlay while the door is shut and becomes
 * the way out once doorOpen is set. The scissors pick-up depends on neither.
 */
#include "quorvel/rooms/room20/CloseupRoom20_1.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room20.h"
#include "quorvel/rooms/room20/CloseupRoom20_5.h"
#include "quorvel/rooms/room20/UnlockPuzzle.h"

namespace quorvel::rooms::room20 {

CloseupRoom20_1::CloseupRoom20_1() {
    exposeBool("doorOpen", &doorOpen);
    puzzle_end->setVisible(false);
    unlockPzl = addOverlay<UnlockPuzzle>("unlockPzl");
    onPress(scissors, &CloseupRoom20_1::onScissors);
    onPress(unlock_btn, &CloseupRoom20_1::onUnlockBtn);
}

void CloseupRoom20_1::onScissors() { pickUp(*scissors, "Room20scissors", {scene().scissors.get()}); }

void CloseupRoom20_1::onUnlockBtn() {
    if (!doorOpen) {
        FXSounds::doPlay("Click");
        unlockPzl->setVisible(true);
        return;
    }
    // the exit: only once the machine has handed over the drug
    if (scene().closeup5().room20Complete) scene().exitRoom();
}

// UnlockPuzzle calls this when its open button succeeds. The door is hidden here and in the room
// view so both pictures agree.
void CloseupRoom20_1::unlockPuzzleComplete() {
    FXSounds::doPlay("DoorSciFi");
    unlockPzl->setVisible(false);
    door_closed->setVisible(false);
    puzzle_start->setVisible(false);
    scene().door_closed->setVisible(false);
    scene().door_locked->setVisible(false);
    doorOpen = true;
}

}  // namespace quorvel::rooms::room20
