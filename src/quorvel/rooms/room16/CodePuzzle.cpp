/*
 * Runs the panel in two stages: squares are toggled until they match a fixed pattern, then digit
 * wheels are turned and tested. The constructor arms only the squares, and startCode brings in the
 * wheels and the test button. Before each delayed step the handlers of the current stage come off,
 * so a press can't change the state in between. A right code ends in the owner's
 * unlockPuzzleComplete, while a wrong one clears the wheels and allows another try.
 */
#include "quorvel/rooms/room16/CodePuzzle.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/DigitWheel.h"
#include "quorvel/rooms/Room16.h"
#include "quorvel/rooms/room16/CloseupRoom16_4.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room16 {

using runtime::Tween;

CodePuzzle::CodePuzzle(CloseupRoom16_4* owner) : Overlay(owner) {
    for (auto& s : squares) {
        s->gotoAndStop(OFF);
        onPress(s, &CodePuzzle::onSquare);
    }
}

bool CodePuzzle::patternSolved(const std::array<int, SQUARES>& frames) {
    // k counts from 1 to match the clip names. A square wrongly on fails the pattern just as one
    // wrongly off does.
    for (int k = 1; k <= SQUARES; ++k) {
        bool off = k == 1 || k == 5 || k == 9 || k == 12;
        if (frames[k - 1] != (off ? OFF : ON)) return false;
    }
    return true;
}

int CodePuzzle::indicatorFrame(int k, const std::string& digit) {
    // CODE holds one-character texts, so subtracting '0' gives the value. For k = 2 the digit is
    // 5: "5" gives RIGHT, "4" or "6" ONE_OFF, and "9" WRONG. k must lie in 1 .. WHEELS.
    int right = CODE[k - 1][0] - '0';
    if (digit == CODE[k - 1]) return RIGHT;
    if (digit == std::to_string(right - 1) || digit == std::to_string(right + 1)) return ONE_OFF;
    return WRONG;
}

// ---- the pattern

void CodePuzzle::onSquare(runtime::Event* e) {
    auto* square = e ? dynamic_cast<runtime::MovieClip*>(e->currentTarget) : nullptr;
    if (!square) return;
    FXSounds::doPlay("Buttons");
    square->gotoAndStop(square->currentFrame() == OFF ? ON : OFF);
    std::array<int, SQUARES> frames{};
    // The clips' frames are the only record of the pattern, so it is read back from them after
    // each toggle.
    for (int i = 0; i < SQUARES; ++i) frames[i] = squares[i]->currentFrame();
    if (!patternSolved(frames)) return;
    // Disarmed before the delay: a press during it could spoil the solved pattern or complete it
    // again and start the code stage twice.
    for (auto& s : squares) offPress(s, &CodePuzzle::onSquare);
    Tween::delayedCall(
        0.5,
        [this] {
            FXSounds::doPlay("ToggleColorBlocks");
            for (auto& s : squares) s->setVisible(false);
            grid->setVisible(false);
            system->setVisible(false);
            main->panel_bg1->setVisible(false);
            startCode();
        },
        this);
}

// ---- the code

void CodePuzzle::startCode() {
    test_btn->setVisible(true);
    code_bgs->setVisible(true);
    code_override->setVisible(true);
    resetCode();
    armCode(true);
}

void CodePuzzle::resetCode() {
    for (int i = 0; i < WHEELS; ++i) {
        digits[i]->setText("0");
        wheels[i]->setVisible(true);
        indicators[i]->gotoAndStop(UNTESTED);
        indicators[i]->setVisible(true);
    }
}

// Calls alternate between on and off: startCode arms, onTest disarms, and only a failed test arms
// again.
void CodePuzzle::armCode(bool on) {
    if (on) {
        onPress(test_btn, &CodePuzzle::onTest);
        for (auto& w : wheels) onPress(w, &CodePuzzle::onWheel);
    } else {
        offPress(test_btn, &CodePuzzle::onTest);
        for (auto& w : wheels) offPress(w, &CodePuzzle::onWheel);
    }
}

// A wheel only turns: the test button tests.
void CodePuzzle::onWheel(runtime::Event* e) {
    for (int i = 0; i < WHEELS; ++i)
        if (e && e->currentTarget == wheels[i].get()) {
            FXSounds::doPlay("UICLICK");
            DigitWheel::turn(*digits[i]);
        }
}

void CodePuzzle::onTest() {
    FXSounds::doPlay("UICLICK");
    armCode(false);
    bool right = true;
    for (int k = 1; k <= WHEELS; ++k) {
        int frame = indicatorFrame(k, digits[k - 1]->text());
        indicators[k - 1]->gotoAndStop(frame);
        // The loop runs on after a wrong digit so that each indicator gets its frame: 3, 5, 8, 4
        // shows RIGHT, RIGHT, ONE_OFF, RIGHT, and right ends false.
        right = right && frame == RIGHT;
    }
    if (right) {
        FXSounds::doPlay("ToggleColorBlocks");
        Tween::delayedCall(
            0.5,
            [this] {
                FXSounds::doPlay("Collect");
                main->unlockPuzzleComplete();
            },
            this);
        // Leaves the wheels and the test button disarmed for good.
        return;
    }
    // the tried code stays in view for a while
    Tween::delayedCall(
        2,
        [this] {
            FXSounds::doPlay("UICLICK");
            armCode(true);
            resetCode();
        },
        this);
}

}  // namespace quorvel::rooms::room16
