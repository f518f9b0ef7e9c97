/*
 * Plays the colour puzzle of closeup 1 by pressing its valves and reading its two rings of six
 * colours. ValvePuzzle opens the closeup and shows the puzzle directly, so no test has to light
 * the lamps or reach the cage first. Colours change at the press itself, while the valve's
 * rotation follows over game time; that is why some tests read the rings at once and others let
 * the clock run. Equal rings end the puzzle.
 */
#include <map>

#include "Room11Fixture.h"

namespace room11test {

using quorvel::rooms::room11::PowerPuzzle;
using Ring = PowerPuzzle::Ring;

struct ValvePuzzle : Room11Run {
    ValvePuzzle() {
        open(1);
        puzzle().setVisible(true);
    }
    PowerPuzzle& puzzle() { return *c1().powerPuzzle; }
    // Valves are counted from 1 here and in the failure labels, so valve 3 is valves[2].
    runtime::MovieClip& valve(int k) { return *puzzle().valves[k - 1]; }
    void turn(int k) { press(valve(k)); }
    bool matched() { return puzzle().innerColors() == puzzle().outerColors(); }
};

TEST(Room11ValvePuzzle, EachValveMovesTheColoursItsOwnWay) {
    const Ring in = {1, 2, 3, 4, 5, 6}, out = {11, 12, 13, 14, 15, 16};
    struct Case {
        int valve;
        Ring inner, outer;
    };
    // Twelve different values show where each colour went. Valve 1 shifts the inner ring one place
    // one way, valves 2 and 6 the other way. Valve 3 swaps places 1, 3 and 5 between the rings,
    // valve 4 places 2, 4 and 6. The rings share no value, so no turn can solve the puzzle by
    // accident.
    const Case cases[] = {
        {1, {2, 3, 4, 5, 6, 1}, out},
        {2, {6, 1, 2, 3, 4, 5}, out},
        {6, {6, 1, 2, 3, 4, 5}, out},
        {3, {11, 2, 13, 4, 15, 6}, {1, 12, 3, 14, 5, 16}},
        {4, {1, 12, 3, 14, 5, 16}, {11, 2, 13, 4, 15, 6}},
    };
    for (const auto& c : cases) {
        ValvePuzzle run;
        run.puzzle().setColors(in, out);
        auto from = run.mark();
        run.turn(c.valve);
        EXPECT_EQ(run.puzzle().innerColors(), c.inner) << "k" << c.valve;
        EXPECT_EQ(run.puzzle().outerColors(), c.outer) << "k" << c.valve;
        EXPECT_TRUE(run.playedSince(from, "MetalRotate")) << "k" << c.valve;
        EXPECT_TRUE(run.puzzle().puzzleActive);
    }
}

TEST(Room11ValvePuzzle, StartColoursAreUnmatchedButMatchable) {
    ValvePuzzle run;
    auto& p = run.puzzle();
    EXPECT_EQ(p.startColors[0], p.innerColors());
    EXPECT_EQ(p.startColors[1], p.outerColors());
    EXPECT_FALSE(run.matched());
    std::map<uint32_t, int> count;
    for (auto& ring : p.startColors)
        for (auto c : ring) ++count[c];
    // Turns only move colours around, and matched rings hold each colour equally often, so an odd
    // total could never be solved.
    for (auto [colour, n] : count) EXPECT_EQ(n % 2, 0) << std::hex << colour;

    auto from = run.mark();
    // Stops one turn short of the solution, so that the next press alone must account for the
    // match.
    for (int k : {2, 3, 1}) {
        run.turn(k);
        EXPECT_TRUE(p.puzzleActive);
    }
    EXPECT_TRUE(run.c1().cage_door_closed->visible());
    run.turn(1);
    EXPECT_TRUE(run.matched());
    EXPECT_FALSE(p.puzzleActive);
    EXPECT_TRUE(run.playedSince(from, "HeavySlide"));
    // the cage opens at once, while the last valve still turns
    EXPECT_FALSE(run.c1().cage_door_closed->visible());
    EXPECT_FALSE(run.c1().puzzle_icon->visible());
    EXPECT_FALSE(p.visible());
    EXPECT_TRUE(runtime::Tween::isTweening(&run.valve(1)));
}

TEST(Room11ValvePuzzle, ValveFiveRestoresTheStartAfterManyMoves) {
    ValvePuzzle run;
    auto& p = run.puzzle();
    for (int k : {1, 3, 1, 4, 2, 3, 6, 4, 1, 1}) run.turn(k);
    // Without this the check on valve 5 could pass with nothing to restore.
    ASSERT_NE(p.innerColors(), p.startColors[0]);
    run.turn(5);
    EXPECT_EQ(p.innerColors(), p.startColors[0]);
    EXPECT_EQ(p.outerColors(), p.startColors[1]);
}

TEST(Room11ValvePuzzle, ValvesDoNothingOnceSolved) {
    ValvePuzzle run;
    for (int k : {2, 3, 1, 1}) run.turn(k);
    ASSERT_FALSE(run.puzzle().puzzleActive);
    // Lets the solving turn finish; otherwise the angles read below would still be changing.
    run.h().seconds(0.6);
    // Solving hid the puzzle, so it is shown again for the presses to have something to hit.
    run.puzzle().setVisible(true);
    auto in = run.puzzle().innerColors(), out = run.puzzle().outerColors();
    auto from = run.mark();
    for (int k = 1; k <= PowerPuzzle::VALVES; ++k) {
        double angle = run.valve(k).rotation();
        run.turn(k);
        run.h().seconds(0.6);
        EXPECT_EQ(run.valve(k).rotation(), angle) << "k" << k;
    }
    EXPECT_EQ(run.puzzle().innerColors(), in);
    EXPECT_EQ(run.puzzle().outerColors(), out);
    EXPECT_TRUE(run.soundsSince(from).empty());
}

TEST(Room11ValvePuzzle, APressDuringATurnFinishesItAtOnce) {
    ValvePuzzle run;
    auto& k3 = run.valve(3);
    const double start = k3.rotation();
    run.turn(3);
    run.h().frames(10);
    EXPECT_GT(k3.rotation(), start);
    EXPECT_LT(k3.rotation(), start + 45);
    // The second press jumps the running turn to its full 45 degrees before starting its own.
    // Starting from the half-way angle instead would end short of start + 90.
    run.turn(3);
    EXPECT_DOUBLE_EQ(k3.rotation(), start + 45);
    run.h().seconds(0.5);
    EXPECT_DOUBLE_EQ(k3.rotation(), start + 90);
}

TEST(Room11ValvePuzzle, TurnsWrapPastHalfACircle) {
    ValvePuzzle run;
    auto& k4 = run.valve(4);
    k4.setRotation(135);
    run.turn(4);
    run.h().seconds(0.5);
    EXPECT_DOUBLE_EQ(k4.rotation(), 180);
    // 180 + 45 = 225, which reads back as 225 - 360 = -135.
    run.turn(4);
    run.h().seconds(0.5);
    EXPECT_DOUBLE_EQ(k4.rotation(), -135);
}

}  // namespace room11test
