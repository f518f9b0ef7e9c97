#include <array>

#include "Room16Fixture.h"

namespace room16test {

struct DialRun : Room16Run {
    DialRun() { openDials(); }
    std::array<double, 3> angles() { return {dial(1).rotation(), dial(2).rotation(), dial(3).rotation()}; }
    void setAngles(std::array<double, 3> a) {
        for (int k = 1; k <= 3; ++k) dial(k).setRotation(a[k - 1]);
    }
    std::array<bool, 3> checks() { return {dials().check1, dials().check2, dials().check3}; }
};

TEST(Room16Dials, WindowsLeaveOutBothBounds) {
    struct Case {
        int dial;
        double r;
        bool inside;
    };
    const Case cases[] = {
        {1, -136, false}, {1, -135.9, true}, {1, -134, true}, {1, -132.1, true}, {1, -132, false}, {1, 134, false},
        {2, 176, false},  {2, 176.1, true},  {2, 179.9, true}, {2, 180, false},   {2, -180, false}, {2, -178, false},
        {3, 135, false},  {3, 135.1, true},  {3, 138.9, true}, {3, 139, false},   {3, -137, false},
    };
    for (const auto& c : cases) EXPECT_EQ(CirclePuzzle::inWindow(c.dial, c.r), c.inside) << c.dial << " at " << c.r;
}

// A move that leaves dial 2 exactly at 180 tests that angle, not one near it.
TEST(Room16Dials, DialTwoAtExactlyHalfATurnIsOutside) {
    DialRun run;
    run.setAngles({0, 180, 0});
    run.pressDial(2);
    run.pointDial(2, 180);  // offsets (-100, 0): no turn at all
    EXPECT_EQ(run.dial(2).rotation(), 180);
    EXPECT_FALSE(run.dials().check2);
    run.setAngles({0, 179, 0});
    run.pointDial(2, 179, 200);
    EXPECT_TRUE(run.dials().check2);
}

TEST(Room16Dials, EachDialTurnsTheOnesItDrives) {
    struct Case {
        const char* what;
        int pressed;
        std::array<double, 3> start;
        double pointAt, radius;
        std::array<double, 3> end;
    };
    // 90 degrees ahead of a dial at 0 is a raw turn of 90, of which each driven dial takes a tenth
    const Case cases[] = {
        {"dial 1 turns all three", 1, {0, 20, 40}, 90, 100, {9, 29, 49}},
        {"dial 2 turns 1 and 2", 2, {10, 0, 40}, 90, 100, {19, 9, 40}},
        {"dial 3 turns 2 and 3", 3, {10, 20, 0}, 90, 100, {10, 29, 9}},
        {"heard far from the dial", 1, {0, 20, 40}, 90, 380, {9, 29, 49}},
        // -170 to 180 is 10 degrees back the short way, not 350 ahead
        {"the short way round", 3, {0, 0, -170}, 180, 100, {0, -1, -171}},
        {"a driven dial passes 180", 2, {175, 0, 0}, 90, 100, {-176, 9, 0}},
    };
    for (const auto& c : cases) {
        DialRun run;
        run.setAngles(c.start);
        run.pressDial(c.pressed);
        run.pointDial(c.pressed, c.pointAt, c.radius);
        auto a = run.angles();
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[k], c.end[k], 1e-9) << c.what << ", dial " << k + 1;
    }
}

TEST(Room16Dials, TurningDialOneAndBackWithDialThreeMovesDialOneAlone) {
    DialRun run;
    auto start = run.angles();
    run.turnDial(1, 20);
    run.turnDial(3, -20);
    auto a = run.angles();
    EXPECT_NEAR(a[0], start[0] + 20, 0.1);
    EXPECT_NEAR(a[1], start[1], 0.1);
    EXPECT_NEAR(a[2], start[2], 0.1);
}

TEST(Room16Dials, TheArtStartsOutsideEveryWindow) {
    DialRun run;
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(CirclePuzzle::inWindow(k, run.dial(k).rotation())) << "d" << k;
        EXPECT_FALSE(run.lamp(k).visible()) << "l" << k;
    }
}

TEST(Room16Dials, ATurnTestsOnlyTheDialsItMoved) {
    DialRun run;
    run.setAngles({-134, 178, 137});
    run.pressDial(3);
    run.nudge(3);
    EXPECT_EQ(run.checks(), (std::array<bool, 3>{false, true, true}));
    run.h().up(0, 0);
    // dial 1 was never tested: its flag is still the start's
    EXPECT_FALSE(run.dials().solved());
    run.pressDial(2);
    run.nudge(2);
    EXPECT_EQ(run.checks(), (std::array<bool, 3>{true, true, true}));
    // dial 3 keeps its flag from the turn before
    run.h().up(0, 0);
    EXPECT_TRUE(run.dials().solved());
}

TEST(Room16Dials, TheReleaseSolvesOnlyWithAllThreeInTheirWindows) {
    struct Case {
        const char* what;
        std::array<double, 3> angles;
        bool solved;
    };
    const Case cases[] = {
        {"all three", {-134, 178, 137}, true},
        {"dial 3 short of its window", {-134, 178, 130}, false},
        {"dial 1 on its bound", {-136.05, 178, 137}, false},
    };
    for (const auto& c : cases) {
        DialRun run;
        run.setAngles(c.angles);
        run.pressDial(1);
        run.nudge(1);
        run.h().seconds(0.6);
        auto from = run.mark();
        run.h().up(0, 0);
        auto& p = run.dials();
        EXPECT_EQ(p.solved(), c.solved) << c.what;
        EXPECT_EQ(run.playedSince(from, "Unlock"), c.solved ? 1 : 0) << c.what;
        EXPECT_EQ(run.playedSince(from, "UICLICK"), 1) << c.what;
        EXPECT_EQ(p.cover->visible(), !c.solved) << c.what;
        EXPECT_EQ(run.c3().cover->visible(), !c.solved) << c.what;
        EXPECT_EQ(run.scene().cover->visible(), !c.solved) << c.what;
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(run.dial(k).visible(), !c.solved) << c.what << ", d" << k;
            // unsolved, a lit lamp stays lit
            bool inside = CirclePuzzle::inWindow(k, run.dial(k).rotation());
            EXPECT_EQ(run.lamp(k).visible() && run.lamp(k).alpha() == 1, !c.solved && inside) << c.what << ", l" << k;
        }
        // the dials stay live until solved
        from = run.mark();
        run.pressDial(2);
        EXPECT_EQ(run.playedSince(from, "UICLICK"), c.solved ? 0 : 1) << c.what;
    }
}

TEST(Room16Dials, APressWithoutAMoveClicksTwiceAndKeepsTheFlags) {
    DialRun run;
    run.setAngles({-134, 178, 0});
    run.pressDial(2);
    run.nudge(2);
    run.h().up(0, 0);
    run.setAngles({-134, 178, 137});  // dial 3 put in its window, but not tested
    auto from = run.mark();
    run.pressDial(3);
    run.h().up(0, 0);
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"UICLICK", "UICLICK"}));
    EXPECT_EQ(run.checks(), (std::array<bool, 3>{true, true, false}));
    EXPECT_FALSE(run.dials().solved());
    // later moves are nobody's turn
    run.pointDial(3, 137);
    EXPECT_EQ(run.dial(3).rotation(), 137);
}

TEST(Room16Dials, LampsFadeWithTheirWindows) {
    struct Case {
        const char* what;
        double startAlpha;
        std::vector<double> moves;  // dial 3's angles, one a move
        int framesBetween;
        int plastic;  // "ButtonPlastic" plays
        double endAlpha;
    };
    const Case cases[] = {
        {"lit on entering", 0, {137}, 20, 1, 1},
        {"lit already: shown at once as it is, silent", 0.5, {137}, 20, 0, 0.5},
        {"stays lit inside", 0, {136, 137, 138, 137}, 1, 1, 1},
        {"fades on leaving", 0, {137, 137, 120}, 20, 1, 0},
        {"dark stays dark outside", 0, {120, 110}, 20, 0, 0},
        // a lamp that has only begun to light goes dark again when its dial leaves
        {"in and straight out", 0, {137, 120}, 0, 1, 0},
        // one fading out comes back without a second sound
        {"out and back in", 0, {137, 137, 137, 120, 137}, 20, 1, 1},
    };
    for (const auto& c : cases) {
        DialRun run;
        run.lamp(3).setAlpha(c.startAlpha);
        auto from = run.mark();
        run.pressDial(3);
        for (double deg : c.moves) {
            // each move leaves dial 3 at the angle asked for
            run.setAngles({0, 0, deg});
            run.nudge(3);
            run.h().frames(c.framesBetween);
        }
        run.h().seconds(0.6);
        EXPECT_EQ(run.playedSince(from, "ButtonPlastic"), c.plastic) << c.what;
        EXPECT_NEAR(run.lamp(3).alpha(), c.endAlpha, 1e-9) << c.what;
        if (c.plastic || c.startAlpha > 0) {
            EXPECT_TRUE(run.lamp(3).visible()) << c.what;
        }
    }
}

TEST(Room16Dials, TheKnobsComeOutOnlyOnceTheCoverIsOff) {
    Room16Run run;
    run.openDials();
    auto& p = run.dials();
    EXPECT_FALSE(run.tap(*p.slider1));  // the cover lies over both
    EXPECT_TRUE(run.items().empty());
    run.turnDial(1, -75);
    run.turnDial(2, -89);
    run.turnDial(3, -108);
    ASSERT_TRUE(p.solved());

    auto inv = Inventory::_instance;
    ASSERT_TRUE(run.tap(*p.slider2));
    EXPECT_FALSE(p.slider2->visible());
    auto* item = run.item("Room16s2");
    ASSERT_NE(item, nullptr);
    // flying in from the knob's place less the scene's 175
    EXPECT_EQ(item->x(), int(p.slider2->x() - 175) - inv->x());
    EXPECT_EQ(item->y(), int(p.slider2->y()) - inv->y());
    run.settle();
    run.press(*p.slider2);
    EXPECT_EQ(run.items(), std::vector<std::string>{"Room16s2"});

    // the one left behind is still there when the lock is opened again
    run.back();
    run.back();
    run.open(3);
    auto from = run.mark();
    run.press(*run.c3().circle_puzzle_btn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
    EXPECT_TRUE(p.visible());
    EXPECT_FALSE(p.cover->visible());
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(run.dial(k).visible());
    ASSERT_TRUE(run.tap(*p.slider1));
    run.settle();
    EXPECT_EQ(run.items(), (std::vector<std::string>{"Room16s2", "Room16s1"}));
}

}  // namespace room16test
