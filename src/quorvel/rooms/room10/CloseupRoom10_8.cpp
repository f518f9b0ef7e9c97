/*
 * Checks the order in which eight marks around a handle are pressed. Each press turns the handle,
 * finds the mark at that angle, lights its lamp and compares its index with the next entry of
 * correctCombination. A wrong mark starts the sequence over after a short pause; the eighth right
 * one reports to closeup 7 a second later.
 */
#include "quorvel/rooms/room10/CloseupRoom10_8.h"

#include <cmath>
#include <cstdlib>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room10.h"
#include "quorvel/rooms/room10/CloseupRoom10_7.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room10 {

CloseupRoom10_8::CloseupRoom10_8() {
    exposeNumber("correctCnt", &correctCnt);
    marks->setVisible(true);
    for (int i = 0; i < MARKS; ++i) {
        auto& m = mark[i];
        m->gotoAndStop(1);
        // a mark's animation plays once and holds its last picture
        runtime::MovieClip* clip = m.get();
        m->addFrameScript(m->totalFrames(), [clip] { clip->stop(); });
        onPress(m, &CloseupRoom10_8::onMarkPress);
        lamp[i]->gotoAndStop(1);
    }
}

void CloseupRoom10_8::onMarkPress(runtime::Event* e) {
    // the handle is on its way back after a wrong mark
    if (solved_ || resetting_) return;
    auto* pressed = e ? dynamic_cast<runtime::DisplayObject*>(e->currentTarget) : nullptr;
    if (!pressed || pressed->name().size() < 2) return;
    // The number follows the first letter, so "m6" gives 6; a name without digits there gives 0
    // and fails the range check.
    int k = std::atoi(pressed->name().c_str() + 1);
    if (k < 1 || k > MARKS) return;

    FXSounds::doPlay("ButtonPlastic");
    safeHandle->setRotation(sticksAngles[k - 1]);
    double a = safeHandle->rotation();
    // Brings the angle into the table's range: if the handle reports 220 as -140, adding 360 gives
    // 220 again.
    if (a <= 0) a += 360;
    // The closest two angles, 110 and 142, are 32 apart, so windows of 10 to each side cannot
    // overlap and at most one mark fits.
    int hit = -1;
    for (int i = 0; i < MARKS && hit < 0; ++i)
        if (sticksAngles[i] > a - 10 && sticksAngles[i] < a + 10) hit = i;
    if (hit < 0) return;

    if (mark[hit]->currentFrame() == 1) {
        FXSounds::doPlay("LeverPulled");
        mark[hit]->play();
        lamp[hit]->gotoAndStop(2);
    }
    // Mark 6 pressed first gives hit 5, equal to correctCombination[0]; mark 2 must follow.
    if (hit != correctCombination[correctCnt]) {
        resetPuzzle();
        return;
    }
    // At 8, complete() sets solved_, which blocks further presses; another one would read past the
    // end of correctCombination.
    if (++correctCnt == MARKS) complete();
}

void CloseupRoom10_8::resetPuzzle() {
    for (auto& l : lamp) l->gotoAndStop(1);
    // a wrong mark ends the attempt now; only the handle takes its time to return
    correctCnt = 0;
    resetting_ = true;
    runtime::Tween::delayedCall(0.3, [this] {
        resetting_ = false;
        safeHandle->setRotation(0);
        FXSounds::doPlay("ArrowHit");
        correctCnt = 0;
        for (auto& m : mark) m->gotoAndStop(1);
    }, this);
}

void CloseupRoom10_8::complete() {
    solved_ = true;
    for (auto& m : mark) offPress(m, &CloseupRoom10_8::onMarkPress);
    FXSounds::doPlay("DoorSciFi");
    runtime::Tween::delayedCall(1, [] { scene().closeup<CloseupRoom10_7>(7).puzzleComplete(); }, this);
}

}  // namespace quorvel::rooms::room10
