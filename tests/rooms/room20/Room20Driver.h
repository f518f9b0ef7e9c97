#pragma once
#include <functional>

#include "Room20Fixture.h"

namespace room20test {

// Ways a player works the room's dials and the machine, through the stage.

// Turns door-lock dial i until its indicator settles pointing down (90 degrees):
// the pointer stays on the dial straight below its centre.
inline void settleLockDial(Room20Run& run, int i) {
    auto& dial = *run.c1().unlockPzl->b[i - 1];
    double cx = dial.x(), cy = dial.y();
    run.downAt(cx, cy + 60);
    for (int n = 0; n < 30; ++n) run.moveAt(cx, cy + 60 + n % 2);
    run.upAt(cx, cy + 60);
}

// Circles the pointer on the ring of injector dial i, `step` degrees a move,
// until `done` holds; then lets go.
inline void turnInjectorDial(Room20Run& run, int i, double step, const std::function<bool()>& done) {
    auto& dial = *run.c3().injPzl->s[i - 1];
    double cx = dial.x(), cy = dial.y(), angle = dial.rotation();
    run.moveAround(cx, cy, 47, angle);
    auto p = run.stageAt(cx + 47 * std::cos(angle * M_PI / 180), cy + 47 * std::sin(angle * M_PI / 180));
    run.h().down(p.x, p.y);
    for (int n = 0; n < 500 && !done(); ++n) {
        angle += step;
        run.moveAround(cx, cy, 47, angle);
    }
    run.h().up(run.h().stage().pointer().x, run.h().stage().pointer().y);
}

// Sets the five bands into their windows, dial by dial.
inline void solveInjector(Room20Run& run) {
    auto& c = run.c3().injPzl->c;
    turnInjectorDial(run, 1, 20, [&] { return c[0]->x() > 138; });
    turnInjectorDial(run, 2, 20, [&] { return c[1]->x() > 196; });
    turnInjectorDial(run, 3, 20, [&] { return c[2]->x() > 297; });
    turnInjectorDial(run, 4, 20, [&] { return c[3]->x() > 338; });
    turnInjectorDial(run, 5, 20, [&] { return c[4]->x() > 539; });
}

// Holds a machine button for some frames and lets go over it.
inline void holdButton(Room20Run& run, runtime::DisplayObject& button, int frames) {
    auto b = button.getBounds(nullptr);
    double x = b.x + b.width / 2, y = b.y + b.height / 2;
    run.h().down(x, y);
    run.h().frames(frames);
    run.h().up(x, y);
}

// Brings both needles into their windows, then keeps them there with short
// presses until the bar is full. Returns the frames it took.
inline int runMachine(Room20Run& run) {
    auto& m = run.c5();
    int frames = 0;
    auto needle = [&](int n) { return (n == 1 ? m.arrow1 : m.arrow2)->rotation(); };
    auto raiseTo = [&](runtime::DisplayObject& b, int n, double to) {
        auto bb = b.getBounds(nullptr);
        double x = bb.x + bb.width / 2, y = bb.y + bb.height / 2;
        run.h().down(x, y);
        while (needle(n) < to && frames < 5000) {
            run.h().frames(1);
            ++frames;
        }
        run.h().up(x, y);
    };
    raiseTo(*m.b1, 1, 40);
    raiseTo(*m.b2, 2, 100);
    while (!m.completed() && frames < 5000) {
        if (needle(1) < 10) {
            holdButton(run, *m.b1, 5);
            frames += 5;
        } else if (needle(2) < 76) {
            holdButton(run, *m.b2, 5);
            frames += 5;
        } else {
            run.h().frames(1);
            ++frames;
        }
    }
    return frames;
}

}  // namespace room20test
