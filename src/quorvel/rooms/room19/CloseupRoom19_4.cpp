/*
 * Connects the door, the knife and the navigation puzzle to their buttons and overlays. The door
 * button shows the lock until unlockComplete hands it to showCabin, while the knife and the
 * navigation puzzle do not wait for the door.
 */
#include "quorvel/rooms/room19/CloseupRoom19_4.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room19.h"
#include "quorvel/rooms/room19/BedroomCloseup.h"
#include "quorvel/rooms/room19/NavPuzzle.h"
#include "quorvel/rooms/room19/UnlockPuzzle.h"

namespace quorvel::rooms::room19 {

CloseupRoom19_4::CloseupRoom19_4() {
    unlockPzl = addOverlay<UnlockPuzzle>("unlockPzl");
    NavPzl = addOverlay<NavPuzzle>("NavPzl");
    bedrmCloseup = addOverlay<BedroomCloseup>("bedrmCloseup");

    onPress(door_btn, &CloseupRoom19_4::showLock);
    onPress(knife_btn, &CloseupRoom19_4::takeKnife);
    onPress(nav_puzzle_btn, &CloseupRoom19_4::showNavPuzzle);
}

void CloseupRoom19_4::showLock() {
    unlockPzl->setVisible(true);
    FXSounds::doPlay("Click");
}

// The old handler must come off as the new one goes on; with both in place, a press on the open
// door would bring the lock back as well as the cabin.
void CloseupRoom19_4::unlockComplete() {
    unlockPzl->setVisible(false);
    door_closed->setVisible(false);
    offPress(door_btn, &CloseupRoom19_4::showLock);
    onPress(door_btn, &CloseupRoom19_4::showCabin);
}

void CloseupRoom19_4::showCabin() {
    bedrmCloseup->setVisible(true);
    FXSounds::doPlay("Click");
}

void CloseupRoom19_4::takeKnife() {
    // The knife's button is retired only after a successful pickUp, so a failed attempt can be
    // repeated.
    if (pickUp(*knife, "room19Knife", 602, 442)) offPress(knife_btn, &CloseupRoom19_4::takeKnife);
}

void CloseupRoom19_4::showNavPuzzle() {
    // The handler is kept, so the puzzle can be brought up again on later presses.
    NavPzl->setVisible(true);
    FXSounds::doPlay("Click");
}

}  // namespace quorvel::rooms::room19
