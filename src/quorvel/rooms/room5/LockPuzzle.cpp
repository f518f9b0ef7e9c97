/*
 * Steps digit wheels by presses until they show the code, then opens the chest and hands over the
 * book in it. A press goes from onWheelDown to turn, which moves one wheel and tests the whole
 * code. arrayStates and the visible digit clips hold the same state and must change together: turn
 * steps from the first, while solved reads the second.
 */
#include "quorvel/rooms/room5/LockPuzzle.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room5.h"
#include "quorvel/rooms/TargetHandOver.h"
#include "quorvel/rooms/room5/CloseupRoom5_5.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room5 {

LockPuzzle::LockPuzzle(CloseupRoom5_5* owner) : Overlay(owner) {
    for (int w = 0; w < WHEELS; ++w) {
        for (int d = 0; d < DIGITS; ++d) {
            digits_[w][d] = wheels[w]->child("n" + std::to_string(d));
            // Digit 0 matches the zeros arrayStates starts with, so the first turn hides the right
            // clip.
            digits_[w][d]->setVisible(d == 0);
        }
        onPress(wheels[w], &LockPuzzle::onWheelDown);
    }
    chest_open->setVisible(false);
    animation->setVisible(false);
    // Being a child of chest_open, the book appears only when the chest opens.
    book->setVisible(true);
    onClick(book, &LockPuzzle::onBookClick);
}

// The wheel is the one that holds the listener: the press itself lands on its
// digit, whose name is a digit's, not a wheel's.
void LockPuzzle::onWheelDown(runtime::Event* e) {
    auto* wheel = e ? e->currentTarget : nullptr;
    for (int w = 0; w < WHEELS; ++w)
        if (wheels[w].get() == wheel) return turn(w);
}

void LockPuzzle::turn(int w) {
    FXSounds::doPlay("ToggleColor");
    digits_[w][arrayStates[w]]->setVisible(false);
    // 9 wraps to 0; reaching 7, 5, 4, 2 from all zeros takes at least 18 presses.
    arrayStates[w] = (arrayStates[w] + 1) % DIGITS;
    digits_[w][arrayStates[w]]->setVisible(true);
    if (!solved()) return;
    // Holds the solved code still for the half second before the chest opens, and keeps openChest
    // from being scheduled twice.
    for (auto& wheel : wheels) offPress(wheel, &LockPuzzle::onWheelDown);
    runtime::Tween::delayedCall(0.5, [this] { openChest(); }, this);
}

int LockPuzzle::shownDigit(int w) const {
    for (int d = 0; d < DIGITS; ++d)
        if (digits_[w][d]->visible()) return d;
    return -1;
}

bool LockPuzzle::solved() const {
    for (int w = 0; w < WHEELS; ++w)
        if (shownDigit(w) != CODE[w]) return false;
    return true;
}

void LockPuzzle::openChest() {
    FXSounds::doPlay("DoorCreak");
    chest_open->setVisible(true);
    if (main) main->chest_open->setVisible(true);
}

void LockPuzzle::onBookClick() {
    FXSounds::doPlay("succ");
    book->setVisible(false);
    // A second click would hand the book over again.
    offClick(book, &LockPuzzle::onBookClick);
    // the receiving slot is read before the book arrives
    TargetHandOver target("objRoom5", 47);
    target.addItem(*book);
    target.freezeInventory();
    reward_ = target.reward(*animation, *room5Target);
    scene().OpenDoor();
}

}  // namespace quorvel::rooms::room5
