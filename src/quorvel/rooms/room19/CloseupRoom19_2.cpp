/*
 * Leads from the chest's lock to the key through one button. chest_btn opens the puzzle until
 * puzzleComplete swaps its handler for takeKey, so the key cannot be taken while the lock holds.
 */
#include "quorvel/rooms/room19/CloseupRoom19_2.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room19.h"
#include "quorvel/rooms/room19/ChestPuzzle.h"

namespace quorvel::rooms::room19 {

CloseupRoom19_2::CloseupRoom19_2() {
    chestPzl = addOverlay<ChestPuzzle>("chestPzl");
    onPress(chest_btn, &CloseupRoom19_2::showChestPuzzle);
}

void CloseupRoom19_2::showChestPuzzle() {
    chestPzl->setVisible(true);
    FXSounds::doPlay("Click");
}

void CloseupRoom19_2::puzzleComplete() {
    chestPzl->setVisible(false);
    trunk_closed->setVisible(false);
    // The first lock clip is already gone by now, hidden by ChestPuzzle::placeWheel when the wheel
    // went in.
    puzzle_lock2->setVisible(false);
    scene().chest_open->setVisible(true);
    FXSounds::doPlay("OpenCloset");
    offPress(chest_btn, &CloseupRoom19_2::showChestPuzzle);
    onPress(chest_btn, &CloseupRoom19_2::takeKey);
}

void CloseupRoom19_2::takeKey() {
    // A pickUp that does not succeed leaves the handler on, so the key can still be taken later.
    if (pickUp(*key, "room19Key", 426, 307)) offPress(chest_btn, &CloseupRoom19_2::takeKey);
}

}  // namespace quorvel::rooms::room19
