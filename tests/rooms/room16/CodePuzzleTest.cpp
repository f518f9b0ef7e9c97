/*
 * Takes the door panel through its two stages: a grid of fifteen toggling squares, then four digit
 * wheels with a button that tries their code. PanelRun leaves the panel open at the grid, and
 * solvePattern must come before a test touches the wheels. Both stages answer at once but change
 * the view after a delay, so the tests check sounds and frames first, then advance the clock and
 * look again. Sounds are read from a mark taken just before the step under test.
 */
#include <array>

#include "Room16Fixture.h"

namespace room16test {

struct PanelRun : Room16Run {
    PanelRun() {
        open(4);
        press(*c4().unlock_btn);
    }
    // Squares count from 1, as in the taps, so square 15 is squares[14].
    int frame(int square) { return panel().squares[square - 1]->currentFrame(); }
    std::array<int, 4> indicators() {
        std::array<int, 4> f{};
        for (int k = 0; k < 4; ++k) f[k] = panel().indicators[k]->currentFrame();
        return f;
    }
    // Joins the digits as text, so leading zeros stay: one press of the last wheel reads "0001".
    std::string shown() {
        std::string s;
        for (auto& d : panel().digits) s += d->text();
        return s;
    }
};

TEST(Room16DoorPanel, ThePatternIsSolvedOnTheTapThatCompletesIt) {
    const std::vector<int> eleven = {2, 3, 4, 6, 7, 8, 10, 11, 13, 14, 15};
    struct Case {
        const char* what;
        std::vector<int> before;  // taps before the eleven
        std::vector<int> after;   // taps after them
        bool solved;
        int heard;  // taps that answered
    };
    // The lit squares must match the eleven exactly. With 7 tapped beforehand, its second tap puts
    // it out, so 12 taps are heard and the pattern is still incomplete.
    const Case cases[] = {
        {"the eleven", {}, {}, true, 11},
        {"a corner lit as well", {1}, {}, false, 12},
        {"the corner lit and put out again", {1}, {1}, true, 13},
        {"one of the eleven tapped twice", {7}, {}, false, 12},
        {"a tap after solving is too late", {}, {9}, true, 11},
    };
    for (const auto& c : cases) {
        PanelRun run;
        // Taps toggle, so a square lit at the start would turn every expectation below around.
        for (int k = 1; k <= 15; ++k) ASSERT_EQ(run.frame(k), CodePuzzle::OFF) << k;
        std::vector<int> taps = c.before;
        taps.insert(taps.end(), eleven.begin(), eleven.end());
        taps.insert(taps.end(), c.after.begin(), c.after.end());
        auto from = run.mark();
        for (int k : taps) run.tapSquares({k});
        EXPECT_EQ(run.playedSince(from, "Buttons"), c.heard) << c.what;
        // once solved nothing listens; the change comes half a second later
        EXPECT_TRUE(run.panel().grid->visible()) << c.what;
        run.h().seconds(0.6);
        EXPECT_EQ(!run.panel().grid->visible(), c.solved) << c.what;
        EXPECT_EQ(!run.c4().panel_bg1->visible(), c.solved) << c.what;
        EXPECT_EQ(run.panel().test_btn->visible(), c.solved) << c.what;
        EXPECT_EQ(run.playedSince(from, "ToggleColorBlocks"), c.solved ? 1 : 0) << c.what;
    }
}

TEST(Room16DoorPanel, TheCodeStageStartsBlank) {
    PanelRun run;
    run.solvePattern();
    auto& p = run.panel();
    for (auto& s : p.squares) EXPECT_FALSE(s->visible());
    EXPECT_FALSE(p.system->visible());
    EXPECT_TRUE(p.code_bgs->visible());
    EXPECT_TRUE(p.code_override->visible());
    EXPECT_FALSE(p.rect1->visible());
    EXPECT_EQ(run.shown(), "0000");
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(p.wheels[k]->visible() && p.indicators[k]->visible());
    EXPECT_EQ(run.indicators(), (std::array<int, 4>{4, 4, 4, 4}));
    // a wheel turns but does not test: the right code waits for the button
    run.setDoorCode("3574");
    // Long enough to outlast both the half second before a success shows and the two seconds
    // before a failed try resets.
    run.h().seconds(2.5);
    EXPECT_EQ(run.indicators(), (std::array<int, 4>{4, 4, 4, 4}));
    EXPECT_FALSE(run.c4().door_open->visible());
    EXPECT_EQ(run.shown(), "3574");
}

TEST(Room16DoorPanel, TheIndicatorsTellEachDigitApart) {
    struct Case {
        const char* code;
        std::array<int, 4> frames;
    };
    // Judged against 3574, digit by digit: frame 1 is exact, 3 is one off either way, 2 is further
    // off. In 4684, the 4, 6 and 8 are each one too high and the last 4 is right, giving 3, 3, 3,
    // 1.
    const Case cases[] = {
        {"0000", {2, 2, 2, 2}}, {"2463", {3, 3, 3, 3}}, {"3575", {1, 1, 1, 3}},
        {"4684", {3, 3, 3, 1}}, {"1399", {2, 2, 2, 2}}, {"3576", {1, 1, 1, 2}},
    };
    for (const auto& c : cases) {
        PanelRun run;
        run.solvePattern();
        auto from = run.mark();
        run.tryDoorCode(c.code);
        EXPECT_EQ(run.indicators(), c.frames) << c.code;
        EXPECT_FALSE(run.c4().door_open->visible()) << c.code;
        // A wheel press plays UICLICK too, so the last sound is the one that tells a failed try
        // from a right one.
        EXPECT_EQ(run.soundsSince(from).back(), "UICLICK") << c.code;

        // for two seconds the try stays and nothing answers
        from = run.mark();
        run.press(*run.panel().wheels[0]);
        run.press(*run.panel().test_btn);
        EXPECT_TRUE(run.soundsSince(from).empty()) << c.code;
        run.h().seconds(1.9);
        EXPECT_EQ(run.shown(), c.code);
        // 1.9 and 0.2 seconds straddle the two-second reset. The single UICLICK since the mark is
        // the reset's own, as the presses made during the wait were silent.
        run.h().seconds(0.2);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"UICLICK"}) << c.code;
        EXPECT_EQ(run.shown(), "0000") << c.code;
        EXPECT_EQ(run.indicators(), (std::array<int, 4>{4, 4, 4, 4})) << c.code;
        from = run.mark();
        run.press(*run.panel().wheels[3]);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"UICLICK"}) << c.code;
        EXPECT_EQ(run.shown(), "0001");
    }
}

TEST(Room16DoorPanel, TheRightCodeOpensTheDoorHalfASecondLater) {
    PanelRun run;
    run.solvePattern();
    auto from = run.mark();
    run.tryDoorCode("3574");
    auto sounds = run.soundsSince(from);
    EXPECT_EQ(sounds.back(), "ToggleColorBlocks");
    EXPECT_EQ(run.indicators(), (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_FALSE(run.c4().door_open->visible());
    from = run.mark();
    run.h().seconds(0.6);
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Collect", "Click"}));
    EXPECT_TRUE(run.c4().door_open->visible());
    EXPECT_FALSE(run.panel().visible());
    // dead for good: nothing resets it later
    run.panel().setVisible(true);
    // The panel was shown again first, so the silence comes from dead controls and not from a
    // hidden panel.
    from = run.mark();
    run.press(*run.panel().wheels[0]);
    run.press(*run.panel().test_btn);
    run.h().seconds(2.5);
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_EQ(run.shown(), "3574");
}

TEST(Room16DoorPanel, ThePanelKeepsItsStateWhenClosed) {
    PanelRun run;
    run.tapSquares({2, 3});
    run.back();
    EXPECT_FALSE(run.panel().visible());
    run.back();
    run.open(4);
    run.press(*run.c4().unlock_btn);
    // Square 4 belongs to the pattern but was never tapped, so its OFF shows that the two taps
    // were kept, not that the pattern was filled in.
    EXPECT_EQ(run.frame(2), CodePuzzle::ON);
    EXPECT_EQ(run.frame(3), CodePuzzle::ON);
    EXPECT_EQ(run.frame(4), CodePuzzle::OFF);
}

}  // namespace room16test
