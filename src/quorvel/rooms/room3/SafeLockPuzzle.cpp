/*
 * Turns taps on two buttons into a dial angle and a letter frame, and tests both after each turn.
 * When they match, the buttons go dead and, half a second later, open() bares the envelope and
 * tells the owning closeup that the safe is open. Taking the envelope hands it over, freezes the
 * inventory and has the owner open the room door.
 */
#include "quorvel/rooms/room3/SafeLockPuzzle.h"

#include <initializer_list>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room3.h"
#include "quorvel/rooms/TargetHandOver.h"
#include "quorvel/rooms/room3/CloseupRoom3_2.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room3 {

// numberCircle is declared before dial_, so it is already built when the dial takes its pointer.
SafeLockPuzzle::SafeLockPuzzle(CloseupRoom3_2* owner) : Overlay(owner), dial_(numberCircle.get(), DIAL_STEP) {
    for (auto* shown : {safeDoor.get(), numberCircle.get(), indicator.get(), envelop.get(), letterCircle.get()})
        shown->setVisible(true);
    letterCircle->gotoAndStop(1);
    animation->setVisible(false);
    onClick(btn1, &SafeLockPuzzle::turnNumber);
    onClick(btn2, &SafeLockPuzzle::turnLetter);
}

void SafeLockPuzzle::turnNumber() {
    FXSounds::doPlay("ToggleColorBlocks");
    // Counted from zero, four steps of 36 make 144, the goal; six make 216, which is the turn that
    // reads -144.
    dial_.turn();
    test();
}

void SafeLockPuzzle::turnLetter() {
    FXSounds::doPlay("ToggleColorBlocks");
    // Frames run from 1 to 7: 6 goes to 7, and 7 % 7 + 1 brings the wheel back to 1.
    letterCircle->gotoAndStop(letterCircle->currentFrame() % LETTERS + 1);
    test();
}

// The dial's angle as the display reads it back: a turn that reads -144 is not 144.
bool SafeLockPuzzle::solved() const { return dial_.angle() == DIAL_GOAL && letterCircle->currentFrame() == LETTERS; }

void SafeLockPuzzle::test() {
    if (!solved()) return;
    offClick(btn1, &SafeLockPuzzle::turnNumber);
    offClick(btn2, &SafeLockPuzzle::turnLetter);
    runtime::Tween::delayedCall(0.5, [this] { open(); }, this);
}

void SafeLockPuzzle::open() {
    FXSounds::doPlay("Sound1");
    using Objects = std::initializer_list<runtime::DisplayObject*>;
    for (auto* hidden : Objects{btn1.get(), btn2.get(), letterCircle.get(), numberCircle.get(), indicator.get()})
        hidden->setVisible(false);
    envelop->setVisible(true);
    onClick(envelop, &SafeLockPuzzle::takeEnvelope);
    if (main) main->OpenSafeDoor();
    safeDoor->setVisible(false);
    scene().safe_open->setVisible(true);
}

void SafeLockPuzzle::takeEnvelope() {
    // Removed first, so that one envelope is handed over only once.
    offClick(envelop, &SafeLockPuzzle::takeEnvelope);
    // the receiving slot is read before the envelope arrives
    TargetHandOver target("objRoom3", 47);
    reward_ = target.reward(*animation, *room3Target);
    FXSounds::doPlay("succ");
    envelop->setVisible(false);
    target.addItem(*envelop);
    target.freezeInventory();
    if (main) main->OpenRoomDoor();
}

}  // namespace quorvel::rooms::room3
