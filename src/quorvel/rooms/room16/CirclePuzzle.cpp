/*
 * Turns three coupled dials by dragging and lights a lamp for each one in its window. onDialDown
 * starts the turn and stores the target; onDialMove rotates the driven dials and retests them,
 * which updates their check flags and lamps. Only onRelease decides the win, so passing through
 * the right position during a drag isn't enough. After a win the dials and covers are hidden and
 * the slider knobs become collectable.
 */
#include "quorvel/rooms/room16/CirclePuzzle.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/PointerDial.h"
#include "quorvel/rooms/Room16.h"
#include "quorvel/rooms/room16/CloseupRoom16_3.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"

namespace quorvel::rooms::room16 {

using runtime::Tween;

CirclePuzzle::CirclePuzzle(CloseupRoom16_3* owner) : Overlay(owner) {
    exposeBool("check1", &check1);
    exposeBool("check2", &check2);
    exposeBool("check3", &check3);
    exposeBool("solved", &solved_);
    for (auto& l : lamps) l->setVisible(false);
    for (auto& d : dials) onPress(d, &CirclePuzzle::onDialDown);
}

// The angle is compared as it stands, without wrapping: for dial 1, -134 passes, while 226, the
// same direction, does not.
bool CirclePuzzle::inWindow(int k, double r) {
    switch (k) {
        case 1: return r > -136 && r < -132;
        case 2: return r > 176 && r < 180;
        case 3: return r > 135 && r < 139;
        default: return false;
    }
}

bool CirclePuzzle::drives(int pressed, int k) {
    switch (pressed) {
        case 1: return true;
        case 2: return k == 1 || k == 2;
        case 3: return k == 2 || k == 3;
        default: return false;
    }
}

// ---- turning

void CirclePuzzle::onDialDown(runtime::Event* e) {
    int pressed = 0;
    for (int k = 1; k <= DIALS; ++k)
        if (e && e->currentTarget == dials[k - 1].get()) pressed = k;
    if (!pressed) return;
    FXSounds::doPlay("UICLICK");
    target = dials[pressed - 1].get();
    // the turn follows the pointer anywhere on the stage
    turn_.begin(pressed, runtime::Runtime::get().stage(), [this] { onDialMove(); }, [this] { onRelease(); });
}

void CirclePuzzle::onDialMove() {
    int pressed = turn_.turning();
    if (!pressed || !target) return;
    double delta = PointerDial::turn(scene(), *target, target->rotation(), rotScale);
    // Every driven dial gets half of delta, the pressed one included. With dial 2 pressed and a
    // delta of 10, dials 1 and 2 turn by 5 and dial 3 stays.
    for (int k = 1; k <= DIALS; ++k)
        if (drives(pressed, k)) dials[k - 1]->setRotation(dials[k - 1]->rotation() + delta / 2);
    // A dial that isn't driven hasn't moved, so its check flag keeps its last value.
    for (int k = 1; k <= DIALS; ++k)
        if (drives(pressed, k)) windowTest(k);
}

void CirclePuzzle::windowTest(int k) {
    check(k) = inWindow(k, dials[k - 1]->rotation());
    if (check(k)) fadeIn(k);
    else fadeOut(k);
}

// A lamp already lit, or still lighting, stays without a sound; one that was
// fading out turns back.
void CirclePuzzle::fadeIn(int k) {
    auto& lamp = *lamps[k - 1];
    lamp.setVisible(true);
    bool fading = fades_[k - 1] && fades_[k - 1]->active();
    if (lamp.alpha() > 0.05) {
        if (fading && fadeTarget_[k - 1] == 0) fadeTo(k, 1);
        return;
    }
    FXSounds::doPlay("ButtonPlastic");
    fadeTo(k, 1);
}

// A lamp that has only begun to light goes dark again too: its dial has left.
void CirclePuzzle::fadeOut(int k) {
    auto& lamp = *lamps[k - 1];
    // Alpha alone can't tell a dark lamp from one just starting: at 0.02 with a running fade
    // towards 1, the lamp still has to be turned back.
    bool lighting = fades_[k - 1] && fades_[k - 1]->active() && fadeTarget_[k - 1] == 1;
    if (lamp.alpha() < 0.05 && !lighting) return;
    fadeTo(k, 0);
}

void CirclePuzzle::fadeTo(int k, double alpha) {
    // Stored beside the tween because fadeIn and fadeOut read the direction of a running fade from
    // it.
    fadeTarget_[k - 1] = alpha;
    fades_[k - 1] = Tween::to(lamps[k - 1].get(), 0.5, {{"alpha", alpha}}, {.owner = this});
}

void CirclePuzzle::onRelease() {
    FXSounds::doPlay("UICLICK");
    target = nullptr;
    if (solved_ || !(check1 && check2 && check3)) return;
    solved_ = true;
    FXSounds::doPlay("Unlock");
    for (int k = 1; k <= DIALS; ++k) {
        lamps[k - 1]->setVisible(false);
        dials[k - 1]->setVisible(false);
        offPress(dials[k - 1], &CirclePuzzle::onDialDown);
    }
    cover->setVisible(false);
    main->cover->setVisible(false);
    scene().cover->setVisible(false);
    onPress(slider1, &CirclePuzzle::collectSlider1);
    onPress(slider2, &CirclePuzzle::collectSlider2);
}

// ---- the knobs under the cover

void CirclePuzzle::collectSlider1() {
    // The handler goes only when pickUp reports success, so a failed pickup can be tried again.
    if (pickUp(*slider1, "Room16s1", int(slider1->x() - 175), int(slider1->y())))
        offPress(slider1, &CirclePuzzle::collectSlider1);
}

void CirclePuzzle::collectSlider2() {
    if (pickUp(*slider2, "Room16s2", int(slider2->x() - 175), int(slider2->y())))
        offPress(slider2, &CirclePuzzle::collectSlider2);
}

}  // namespace quorvel::rooms::room16
