/*
 * Turns the compass puzzle of room 19 with simulated presses, moves and releases, then checks the
 * rotations, sounds, stacking and solved state that result. CompassRun opens the puzzle and places
 * the pointer by radius and angle about the wheel's centre. Both handles are rings round that
 * centre, so the radius alone picks the handle. The route test writes the rotations directly and
 * then presses and releases, since the route is judged when a drag ends. Sounds are counted from a
 * mark, which has to be taken before the action it measures.
 */
#include "Room19Fixture.h"

namespace room19test {

struct CompassRun : Room19Run {
    CompassRun() {
        open(1);
        press(*c1().compass_puzzle_btn);
    }
    r19::CompassPuzzle& p() { return compass(); }
    double cx() { return p().large_wheel->x(); }
    double cy() { return p().large_wheel->y(); }
    // on the handles' rings: b1 round the wheel, b2 round the compass
    static constexpr double onB1 = 200, onB2 = 80;
    void downAround(double r, double deg) {
        // The offset is taken with y growing downward, so a growing angle runs clockwise on the
        // stage. Radius 200 at 90 degrees is the point 200 units below the centre.
        double a = deg * M_PI / 180;
        downAt(cx() + r * std::cos(a), cy() + r * std::sin(a));
    }
    struct Angles {
        double wheel, compass, w1, w2;
    };
    // The order must follow the fields of Angles, which are filled by position: swapping two
    // rotations here would still compile.
    Angles angles() { return {p().large_wheel->rotation(), p().ic->rotation(), p().w1->rotation(), p().w2->rotation()}; }
    // A drag that ends where it began: only the test at its end runs.
    void pressAndRelease(double r) {
        // No move comes between press and release, so the rotations a test has set beforehand are
        // the ones judged.
        downAround(r, 30);
        upAt(cx(), cy());
    }
};

TEST(Room19Compass, StartsFromTheSetUpTurnsFullyNormalised) {
    CompassRun run;
    auto a = run.angles();
    EXPECT_EQ(a.wheel, 50);
    EXPECT_EQ(a.compass, 90);
    EXPECT_EQ(a.w1, 140);
    EXPECT_EQ(a.w2, 60);
}

TEST(Room19Compass, EachHandleTurnsItsOwnParts) {
    struct Case {
        const char* handle;
        double radius, from, to;  // the pointer's angle about the centre, pressed and moved
        // each part's turn as a multiple of the turn of the dial the handle drives
        double wheel, compass, w1, w2;
        bool forward;  // that dial turns toward the pointer, the positive way
    };
    const Case cases[] = {
        {"b1", CompassRun::onB1, 80, 90, 1, -1, 0, 0, true},
        // the compass's grip, a quarter turn on from its north, goes after the pointer
        {"b2", CompassRun::onB2, 170, 175, 0, 1, 1, 3, false},
    };
    for (const auto& c : cases) {
        CompassRun run;
        auto before = run.angles();
        run.downAround(c.radius, c.from);
        run.moveAround(run.cx(), run.cy(), c.radius, c.to);
        auto after = run.angles();
        // c.wheel is nonzero only in the b1 row, so it also selects the dial to measure: the wheel
        // for b1, the compass for b2. The differences are plain subtractions, so the turns must
        // stay too small for a rotation to wrap round.
        double d = c.wheel ? after.wheel - before.wheel : after.compass - before.compass;
        EXPECT_EQ(d > 0, c.forward) << c.handle << " turned by " << d;
        // Needed beside the sign check: with d at 0 the b2 row would pass that check, and the
        // ratio checks would hold for parts that never moved.
        EXPECT_NE(d, 0) << c.handle;
        EXPECT_NEAR(after.wheel - before.wheel, c.wheel * d, 1e-9) << c.handle;
        EXPECT_NEAR(after.compass - before.compass, c.compass * d, 1e-9) << c.handle;
        EXPECT_NEAR(after.w1 - before.w1, c.w1 * d, 1e-9) << c.handle;
        EXPECT_NEAR(after.w2 - before.w2, c.w2 * d, 1e-9) << c.handle;
        run.upAt(run.cx(), run.cy());
    }
}

TEST(Room19Compass, MovesCountOnlyOverThePressedHandle) {
    CompassRun run;
    run.downAround(CompassRun::onB1, 80);
    run.moveAround(run.cx(), run.cy(), CompassRun::onB2, 100);  // over the other handle
    run.moveAround(run.cx(), run.cy(), 300, 100);              // off both
    EXPECT_EQ(run.angles().wheel, 50);
    // There is no new press here. The two moves off the ring turned nothing but did not end the
    // drag either, so returning to b1 turns the wheel again.
    run.moveAround(run.cx(), run.cy(), CompassRun::onB1, 100);
    EXPECT_GT(run.angles().wheel, 50);
}

TEST(Room19Compass, AReleaseEndsTheDragOnce) {
    // At 320 the pointer is outside both rings when it is let go, so the release has to be noticed
    // away from the handle too.
    for (double releaseAt : {CompassRun::onB1, 320.0}) {  // on the handle, off it
        CompassRun run;
        auto from = run.mark();
        run.downAround(CompassRun::onB1, 80);
        run.moveAround(run.cx(), run.cy(), CompassRun::onB1, 100);
        run.moveAround(run.cx(), run.cy(), releaseAt, 100);
        run.upAt(run.cx() + releaseAt * std::cos(100 * M_PI / 180), run.cy() + releaseAt * std::sin(100 * M_PI / 180));
        // Two clicks cover the whole drag. The same count after the second release below shows
        // that it found no drag left to end.
        EXPECT_EQ(run.playedSince(from, "UICLICK"), 2) << releaseAt;
        auto wheel = run.angles().wheel;
        run.moveAround(run.cx(), run.cy(), CompassRun::onB1, 150);
        run.upAt(run.cx(), run.cy());
        EXPECT_EQ(run.angles().wheel, wheel) << releaseAt;
        EXPECT_EQ(run.playedSince(from, "UICLICK"), 2) << releaseAt;
    }
}

TEST(Room19Compass, ThePressedHandleComesToTheTop) {
    CompassRun run;
    auto& p = run.p();
    // The last child is drawn in front, so this is whichever handle overlaps the other at that
    // moment.
    auto top = [&] { return p.getChildAt(p.numChildren() - 1); };
    run.downAround(CompassRun::onB1, 80);
    EXPECT_EQ(top(), p.b1.get());
    run.upAt(run.cx(), run.cy());
    // b2 is back in front once b1 is let go, and it stays there through its own drag.
    EXPECT_EQ(top(), p.b2.get());
    run.downAround(CompassRun::onB2, 80);
    EXPECT_EQ(top(), p.b2.get());
    run.upAt(run.cx(), run.cy());
    EXPECT_EQ(top(), p.b2.get());
}

TEST(Room19Compass, TheRouteWantsTheWheelAndTheNeedleStrictlyInside) {
    struct Case {
        double wheel, w1;
        bool set;
    };
    // The rows bracket open ranges: the wheel between 110 and 120 or between -69 and -59, with w1
    // less than 2 from 0 or beyond 177 on either side. So 110.5 with 1.9 sets the route, while 110
    // with 0 does not.
    const Case cases[] = {
        {115, 0, true},    {-64, 0, true},    {110.5, 1.9, true}, {119.5, -1.9, true}, {-68.5, 177.5, true},
        {-59.5, -177.5, true},
        {110, 0, false},   {120, 0, false},   {-59, 0, false},    {-69, 0, false},     {115, 2, false},
        {115, -2, false},  {115, 177, false}, {115, -177, false}, {50, 0, false},      {115, 90, false},
    };
    for (const auto& c : cases)
        for (double handle : {CompassRun::onB1, CompassRun::onB2}) {
            // Each handle needs its own run, because a solved puzzle no longer answers its
            // handles.
            CompassRun run;
            auto& p = run.p();
            p.large_wheel->setRotation(c.wheel);
            p.w1->setRotation(c.w1);
            // the compass itself and the second needle do not count
            p.ic->setRotation(-33);
            p.w2->setRotation(121);
            auto from = run.mark();
            run.pressAndRelease(handle);
            EXPECT_EQ(p.solved(), c.set) << c.wheel << " " << c.w1 << " on b" << (handle == CompassRun::onB1 ? 1 : 2);
            EXPECT_EQ(run.playedSince(from, "Insert"), c.set ? 1 : 0) << c.wheel << " " << c.w1;
        }
}

TEST(Room19Compass, SettingTheRouteIsADepartureStep) {
    Room19Run run;
    auto from = run.mark();
    run.setRoute();
    auto& p = run.compass();
    EXPECT_TRUE(p.solved());
    EXPECT_TRUE(run.playedSince(from, "Insert"));
    EXPECT_EQ(p.large_wheel->rotation(), 115);
    EXPECT_EQ(p.w1->rotation(), 0);
    EXPECT_EQ(p.w2->rotation(), 0);
    // both handles dead at once
    from = run.mark();
    run.holdAround(p.large_wheel->x(), p.large_wheel->y(), CompassRun::onB1, 0, 5);
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_EQ(p.large_wheel->rotation(), 115);

    // The two waits bracket the closing: the puzzle is still shown after the first and gone after
    // the second. The new mark between them ties the Click to the closing.
    run.h().seconds(0.4);
    EXPECT_TRUE(p.visible());
    from = run.mark();
    run.h().seconds(0.15);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
    EXPECT_FALSE(p.visible());
    EXPECT_TRUE(run.c1().route_set->visible());
    EXPECT_TRUE(run.scene().route_set->visible());

    // it can be looked at again, solved
    run.press(*run.c1().compass_puzzle_btn);
    EXPECT_TRUE(p.visible());
    EXPECT_EQ(p.large_wheel->rotation(), 115);
}

}  // namespace room19test
