/*
 * Runs the chest's closeup: a click on the lock brings up the wheel puzzle, and that puzzle, given
 * this closeup as its owner, calls PuzzleComplete to open the chest. From then on chestOpen_ bars
 * both the lock and a second opening, and the crawbar can be clicked.
 */
#include "quorvel/rooms/room9/CloseupRoom9_1.h"

#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room9.h"
#include "quorvel/rooms/room9/WheelPuzzle.h"

namespace quorvel::rooms::room9 {

CloseupRoom9_1::CloseupRoom9_1() {
    for (auto* hidden : {chest_open.get(), crawbar.get(), key.get(), mini_lock_puzzle.get()}) hidden->setVisible(false);
    wheelPuzzle = std::make_shared<WheelPuzzle>(this);
    wheelPuzzle->setName("wheelPuzzle");
    wheelPuzzle->setX(225);
    wheelPuzzle->setVisible(false);
    onClick(unlock_puzzle_btn, &CloseupRoom9_1::openLock);
}

void CloseupRoom9_1::openLock() {
    if (chestOpen_) return;
    FXSounds::doPlay("Click");
    mini_lock_puzzle->setVisible(false);
    addChild(wheelPuzzle);
    wheelPuzzle->setVisible(true);
}

void CloseupRoom9_1::PuzzleComplete() {
    // The flag is read and set in one step, so a second call changes nothing and adds no further
    // click handler to the crawbar.
    if (std::exchange(chestOpen_, true)) return;
    FXSounds::doPlay("Click");
    offClick(unlock_puzzle_btn, &CloseupRoom9_1::openLock);
    wheelPuzzle->setVisible(false);
    // solved for good: the lock leaves the chest
    if (wheelPuzzle->parent() == this) removeChild(wheelPuzzle.get());
    mini_lock_puzzle->setVisible(false);
    chest_open->setVisible(true);
    scene().chest_open->setVisible(true);
    crawbar->setVisible(true);
    onClick(crawbar, &CloseupRoom9_1::takeCrawbar);
    FXSounds::doPlay("DoorCreak");
}

void CloseupRoom9_1::takeCrawbar() {
    if (pickUp(*crawbar, "crawbar")) offClick(crawbar, &CloseupRoom9_1::takeCrawbar);
}

}  // namespace quorvel::rooms::room9
