/*
 * Plays a lock whose state lives in the rotations of its clips plus two counters. A press copies
 * that state into Rings, tap changes the copy by the rules, and show writes it back to the clips.
 * tap touches no clip, so the rules can be run on plain numbers. When the result is solved, all
 * eight listeners go before the delayed opened call.
 */
#include "quorvel/rooms/room19/UnlockPuzzle.h"

#include <algorithm>
#include <cmath>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/room19/CloseupRoom19_4.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room19 {

namespace {

int wrap(int a) {
    // One step from a valid angle overshoots by 60 at most, so a single correction is enough: 180
    // + 60 = 240 becomes -120. Both 180 and -180 pass unchanged.
    if (a > 180) return a - 360;
    if (a < -180) return a + 360;
    return a;
}

bool holds(const std::array<int, 4>& ring, int angle) { return std::find(ring.begin(), ring.end(), angle) != ring.end(); }

}  // namespace

UnlockPuzzle::UnlockPuzzle(CloseupRoom19_4* owner) : Overlay(owner) {
    for (int i = 0; i < 4; ++i) {
        // The s-ring is spread forward by 0, 60, 120 and 180 degrees from its drawn angles, the
        // d-ring backward by the same.
        turn(*sliders1[i], *buttons1[i], int(std::lround(sliders1[i]->rotation())) + 60 * i);
        turn(*sliders2[i], *buttons2[i], int(std::lround(sliders2[i]->rotation())) - 60 * i);
        onPress(buttons1[i], &UnlockPuzzle::onButtonPress);
        onPress(buttons2[i], &UnlockPuzzle::onButtonPress);
    }
    exposeNumber("counter", &counter);
    exposeNumber("counter2", &counter2);
}

// Tries a forward step if the way is free and the ring's counter is 0, otherwise a backward one.
// The counter belongs to the whole ring, not to a slider, and stays 0 or 1. Take s-angle 60 with
// next at 120, prev at -120 and no 60 in the d-ring: the taps give 0 with counter 1, then -60 with
// counter 0, then 0 again, as prev now blocks the rear.
UnlockPuzzle::Rule UnlockPuzzle::tap(Rings& r, bool dRing, int i) {
    auto& own = dRing ? r.d : r.s;
    const auto& other = dRing ? r.s : r.d;
    int& c = dRing ? r.counter2 : r.counter;
    // the d-ring's rules are the s-ring's with every angle mirrored
    const int g = dRing ? -1 : 1;
    const int a = own[i], next = own[(i + 1) % 4], prev = own[(i + 3) % 4];
    // The second test catches neighbours across the wrap: 180 and -120 are one step apart but
    // differ by 300.
    const bool frontBlocked = a - next == -60 * g || a - next == 300 * g;
    const bool rearBlocked = a - prev == 60 * g || a - prev == -300 * g;
    if (rearBlocked) c = 0;

    if (!frontBlocked && c == 0) {
        if (a == 180 * g && holds(other, 120 * g)) {
            // No move here, but the counter now sends the ring's next tap backward unless its rear
            // is blocked.
            c = 1;
            return Rule::Forward1;
        }
        if (a == -120 * g && holds(other, 60 * g)) {
            if (holds(own, 180) || holds(own, -180)) return Rule::Refused;
            // Here the slider goes to the half turn behind it instead of on to -60 * g.
            own[i] = 180 * g;
            return Rule::Forward2;
        }
        own[i] = wrap(a + 60 * g);
        if (own[i] == 180 * g && holds(other, 120 * g)) c = 1;
        return Rule::Forward3;
    }
    if (!rearBlocked) {
        if (a == 0 && holds(other, 60 * g)) {
            c = 0;
            return Rule::Backward1;
        }
        if (a == -60 * g && holds(other, 120 * g)) {
            if (holds(own, 0)) return Rule::Refused;
            c -= 1;
            own[i] = 0;
            return Rule::Backward2;
        }
        if (++c == 2) c = 0;
        int b = wrap(a - 60 * g);
        // Keeps each ring to its own sign for the half turn; the equality tests above would miss
        // the other one.
        if (b == -180 * g) b = 180 * g;
        own[i] = b;
        if (b == 0 && holds(other, 60 * g)) c = 0;
        return Rule::Backward3;
    }
    return Rule::Blocked;
}

UnlockPuzzle::Rings UnlockPuzzle::rings() const {
    Rings r;
    for (int i = 0; i < 4; ++i) {
        // Rounding gives whole degrees, which the exact comparisons in tap and solved depend on.
        r.s[i] = int(std::lround(sliders1[i]->rotation()));
        r.d[i] = int(std::lround(sliders2[i]->rotation()));
    }
    r.counter = counter;
    r.counter2 = counter2;
    return r;
}

void UnlockPuzzle::turn(runtime::MovieClip& slider, runtime::DisplayObject& button, int angle) {
    // The button turns by the difference and so keeps its offset from the slider. From 180 to -120
    // that is -300, which looks the same as 60 forward.
    double by = angle - slider.rotation();
    slider.setRotation(angle);
    button.setRotation(button.rotation() + by);
}

void UnlockPuzzle::show(const Rings& r) {
    for (int i = 0; i < 4; ++i) {
        if (r.s[i] != int(std::lround(sliders1[i]->rotation()))) turn(*sliders1[i], *buttons1[i], r.s[i]);
        if (r.d[i] != int(std::lround(sliders2[i]->rotation()))) turn(*sliders2[i], *buttons2[i], r.d[i]);
    }
    counter = r.counter;
    counter2 = r.counter2;
}

void UnlockPuzzle::onButtonPress(runtime::Event* e) {
    auto* btn = e ? dynamic_cast<runtime::DisplayObject*>(e->currentTarget) : nullptr;
    if (!btn) return;
    int i = -1;
    for (int k = 0; k < 4; ++k)
        if (btn == buttons1[k].get() || btn == buttons2[k].get()) i = k;
    if (i < 0) return;
    bool dRing = btn == buttons2[i].get();

    FXSounds::doPlay("Click");
    Rings r = rings();
    Rule rule = tap(r, dRing, i);
    show(r);
    // only a full step or a blocked slider can leave the lock open
    bool tested = rule == Rule::Forward3 || rule == Rule::Backward3 || rule == Rule::Blocked;
    if (!tested || !solved(r)) return;
    for (int k = 0; k < 4; ++k) {
        offPress(buttons1[k], &UnlockPuzzle::onButtonPress);
        offPress(buttons2[k], &UnlockPuzzle::onButtonPress);
    }
    runtime::Tween::delayedCall(0.5, [this] { opened(); }, this);
}

void UnlockPuzzle::opened() {
    FXSounds::doPlay("Unlock");
    if (main) main->unlockComplete();
}

}  // namespace quorvel::rooms::room19
