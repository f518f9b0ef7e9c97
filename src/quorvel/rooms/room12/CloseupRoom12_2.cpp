/*
 * Handles the drawer with its knob lock, and the exit. The knobs' rotations are the whole state of
 * the lock: a press flips some of them, then knobsAligned() reads them all. Solving it removes the
 * way back into the lock and makes the screwdriver collectable, which CloseupRoom12_4 needs for
 * its bolts. The exit depends on CloseupRoom12_1 instead, not on the drawer.
 */
#include "quorvel/rooms/room12/CloseupRoom12_2.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room12.h"
#include "quorvel/rooms/room12/CloseupRoom12_1.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room12 {

using runtime::Event;
using runtime::Tween;

CloseupRoom12_2::CloseupRoom12_2() {
    door_closed->setVisible(true);
    drawer_closed->setVisible(true);
    drawer_closeup->setVisible(false);
    drawerPuzzle->setVisible(false);
    for (int k : {0, 5, 7}) knobs[k]->setRotation(90);

    onPress(drawer_closeup_btn, &CloseupRoom12_2::showDrawer);
    onPress(unlock_puzzle_btn, &CloseupRoom12_2::showKnobPuzzle);
    for (auto& knob : knobs) onPress(knob, &CloseupRoom12_2::onKnob);
    onPress(exit_btn, &CloseupRoom12_2::onExit);
}

void CloseupRoom12_2::showDrawer() {
    drawer_closeup->setVisible(true);
    FXSounds::doPlay("Click");
}

void CloseupRoom12_2::showKnobPuzzle() {
    drawerPuzzle->setVisible(true);
    FXSounds::doPlay("Click");
}

// ---- the knob lock

void CloseupRoom12_2::onKnob(Event* e) {
    int k = 0;
    while (k < KNOBS && knobs[k].get() != e->currentTarget) ++k;
    // The target was none of the knobs, so there is nothing to flip.
    if (k == KNOBS) return;
    flip(*knobs[k]);
    FXSounds::doPlay("Click");
    // The pressed knob was flipped above and is left out here, or it would flip back. Pressing
    // knob 4 turns 1, 3, 5 and 7 as well, five in all.
    for (int other = 0; other < KNOBS; ++other)
        if (other != k && turnsWith(k, other)) flip(*knobs[other]);
    if (knobsAligned()) puzzleComplete();
}

bool CloseupRoom12_2::knobsAligned() const {
    double first = knobs[0]->rotation();
    // Knob 0 sets the angle the others must share, and only 0 and 90 count as aligned.
    if (first != 0 && first != 90) return false;
    for (auto& knob : knobs)
        if (knob->rotation() != first) return false;
    return true;
}

void CloseupRoom12_2::puzzleComplete() {
    for (auto& knob : knobs) offPress(knob, &CloseupRoom12_2::onKnob);
    offPress(unlock_puzzle_btn, &CloseupRoom12_2::showKnobPuzzle);
    unlock_puzzle_btn->setVisible(false);
    lock->setVisible(false);
    drawer_view_closed->setVisible(false);
    onPress(screwdriver, &CloseupRoom12_2::collectScrewdriver);
    FXSounds::delayedPlay(0.3, "HeavySlide");
    // The lock stays in view for 0.8 s, so the solved knobs can be seen; their handlers are
    // already off.
    Tween::delayedCall(
        0.8,
        [this] {
            drawerPuzzle->setVisible(false);
            drawer_closed->setVisible(false);
        },
        this);
}

void CloseupRoom12_2::collectScrewdriver() {
    offPress(screwdriver, &CloseupRoom12_2::collectScrewdriver);
    pickUp(*screwdriver, "Screwdriver");
}

// ---- the way out

void CloseupRoom12_2::onExit() {
    if (scene().closeup<CloseupRoom12_1>(1).room12Complete) scene().exitRoom();
}

}  // namespace quorvel::rooms::room12
