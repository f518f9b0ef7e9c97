/*
 * Opens the drawer and hands out what lies in it. A press on unlock_btn leads to the light puzzle
 * while lockOpen_ is false and to the drawer view once it is true. The puzzle itself reports back
 * through CubePuzzleComplete, the one place here that sets lockOpen_.
 */
#include "quorvel/rooms/room14/CloseupRoom14_2.h"

#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room14.h"
#include "quorvel/rooms/room14/SquarePuzzle.h"

namespace quorvel::rooms::room14 {

CloseupRoom14_2::CloseupRoom14_2() {
    door_open->setVisible(false);
    drawer_closeup->setVisible(false);
    sqrPuzzle = addOverlay<SquarePuzzle>("sqrPuzzle");
    onPress(unlock_btn, &CloseupRoom14_2::onUnlock);
}

void CloseupRoom14_2::onUnlock() {
    if (lockOpen_) showDrawerCloseup();
    else initUnlockPuzzle();
}

void CloseupRoom14_2::initUnlockPuzzle() {
    if (lockOpen_) return;
    sqrPuzzle->setVisible(true);
    FXSounds::doPlay("Click");
}

void CloseupRoom14_2::CubePuzzleComplete() {
    // The old value is tested as the new one is set, so a second call returns before it changes
    // the scene or plays the sound.
    if (std::exchange(lockOpen_, true)) return;
    door_open->setVisible(true);
    unlock_puzzle->setVisible(false);
    sqrPuzzle->setVisible(false);
    // solved for good: the lights leave the drawer
    if (sqrPuzzle->parent() == this) removeChild(sqrPuzzle.get());
    scene().drawer_open->setVisible(true);
    FXSounds::doPlay("Collect");
}

void CloseupRoom14_2::showDrawerCloseup() {
    if (!lockOpen_) return;
    drawer_closeup->setVisible(true);
    onPress(scissors2, &CloseupRoom14_2::collectScissors);
    onPress(drawerSample2, &CloseupRoom14_2::collectSample2);
    FXSounds::doPlay("Click");
}

void CloseupRoom14_2::collectScissors() {
    // The press comes off only when pickUp returns true; after a refusal the scissors can still be
    // tried.
    if (pickUp(*scissors2, "Room14Scissors", {scissors.get(), scene().scissors.get()}))
        offPress(scissors2, &CloseupRoom14_2::collectScissors);
}

void CloseupRoom14_2::collectSample2() {
    if (pickUp(*drawerSample2, "Room14Sample", {sample2.get(), scene().sample2.get()}))
        offPress(drawerSample2, &CloseupRoom14_2::collectSample2);
}

}  // namespace quorvel::rooms::room14
