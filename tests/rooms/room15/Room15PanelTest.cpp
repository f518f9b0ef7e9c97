/*
 * Exercises the sliding pieces of the electricity panel in closeup 1: seven cells in a row whose
 * clip frame says whether a cell holds a right-mover, a left-mover or nothing. The frames are the
 * puzzle's state, so the tests set them and read them back directly. A tap moves a piece only
 * while the power is off, which openPanel arranges by solving the colours and switching off at the
 * desk first. Once the two groups have changed sides, a pause runs before the power counts as
 * unlocked, and from the solving tap on the panel takes no more input.
 */
#include "Room15Fixture.h"

namespace room15test {

// Short names keep the rows below readable as pictures of the panel.
constexpr int R = CloseupRoom15_1::RIGHT_MOVER, L = CloseupRoom15_1::LEFT_MOVER, E = CloseupRoom15_1::EMPTY;

// A piece goes one way only. It steps into the next cell if that is empty, or else jumps over
// exactly one piece, of either kind, into an empty cell behind it; otherwise the tap does nothing
// and is silent.
TEST(Room15Panel, PiecesStepIntoTheGapOrJumpOneOver) {
    struct Case {
        const char* what;
        std::vector<int> before;
        int tapped;
        std::vector<int> after;  // equal to before: nothing moves and nothing plays
    };
    // Tapped cells count from 1. In R R R E L L L a tap on 2 finds cell 3 taken and cell 4 empty,
    // so the piece lands in 4 and leaves R E R R L L L. The cases at the ends make sure that
    // neither the step nor the jump looks past cell 1 or cell 7. No row here ends as L L L E R R
    // R, which would start the solved pause and deaden the cells for the cases after it.
    const Case cases[] = {
        {"right-mover into the gap", {R, R, R, E, L, L, L}, 3, {R, R, E, R, L, L, L}},
        {"left-mover into the gap", {R, R, R, E, L, L, L}, 5, {R, R, R, L, E, L, L}},
        {"right-mover over a left-mover", {R, L, E, E, E, E, E}, 1, {E, L, R, E, E, E, E}},
        {"right-mover over a right-mover", {R, R, E, L, L, L, E}, 1, {E, R, R, L, L, L, E}},
        {"left-mover over a right-mover", {E, R, L, E, E, E, E}, 3, {L, R, E, E, E, E, E}},
        {"left-mover over a left-mover", {E, L, L, R, R, R, E}, 3, {L, L, E, R, R, R, E}},
        {"right-mover into cell 7", {E, E, E, E, E, R, E}, 6, {E, E, E, E, E, E, R}},
        {"right-mover behind two pieces", {R, R, R, E, L, L, L}, 1, {R, R, R, E, L, L, L}},
        {"right-mover over a right-mover into the gap", {R, R, R, E, L, L, L}, 2, {R, E, R, R, L, L, L}},
        {"right-mover in cell 6 has no cell 8", {E, E, E, E, E, R, L}, 6, {E, E, E, E, E, R, L}},
        {"left-mover in cell 2 has no cell 0", {R, L, E, E, E, E, E}, 2, {R, L, E, E, E, E, E}},
        {"right-mover in cell 7", {E, E, E, E, E, E, R}, 7, {E, E, E, E, E, E, R}},
        {"left-mover in cell 1", {L, E, E, E, E, E, E}, 1, {L, E, E, E, E, E, E}},
        {"the gap itself", {R, R, R, E, L, L, L}, 4, {R, R, R, E, L, L, L}},
    };
    // One run serves all the cases, because setFrames overwrites the whole row each time.
    Room15Run run;
    run.openPanel();
    for (const auto& c : cases) {
        run.setFrames(c.before);
        auto from = run.mark();
        run.tapCell(c.tapped);
        EXPECT_EQ(run.frames(), c.after) << c.what;
        std::vector<std::string> sounds;
        if (c.after != c.before) sounds.push_back("ToggleColorBlocks");
        EXPECT_EQ(run.soundsSince(from), sounds) << c.what;
    }
}

// The steps are written out here because openPanel would switch the power off. The refusal comes
// before the rules for moving: even the gap and pieces that are stuck give the refusing sound. The
// reset does not depend on the power.
TEST(Room15Panel, WithThePowerOnEveryCellRefusesButTheResetWorks) {
    Room15Run run;
    run.open(1);
    run.press(*run.c1().electricity_puzzle_btn);
    run.hold("key");
    run.press(*run.c1().panel_btn);
    for (int p = 1; p <= CloseupRoom15_1::CELLS; ++p) {
        auto from = run.mark();
        run.tapCell(p);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"ToyCarNoMove"}) << p;
        EXPECT_EQ(run.frames(), (std::vector<int>{R, R, R, E, L, L, L})) << p;
    }
    // An all-empty row makes the reset visible; the untouched start row would look the same before
    // and after.
    run.setFrames({E, E, E, E, E, E, E});
    auto from = run.mark();
    run.press(*run.c1().resetButton);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"ToggleColorBlocks"});
    EXPECT_EQ(run.frames(), (std::vector<int>{R, R, R, E, L, L, L}));
    // The counter starts at 1 from construction, and this reset makes it 2.
    EXPECT_EQ(run.c1().counter, 2);
}

// Building the closeup already runs one reset, which counts but must not be heard. Later resets
// both count and play.
TEST(Room15Panel, OnlyTheResetAtConstructionIsSilent) {
    Room15Run run;
    EXPECT_EQ(run.c1().counter, 1);
    EXPECT_EQ(fixture::plays(run.h(), "ToggleColorBlocks"), 0);
    EXPECT_EQ(run.frames(), (std::vector<int>{R, R, R, E, L, L, L}));
    run.openPanel();
    // These taps leave R R L R L E L, so the first reset has something to undo.
    for (int p : {3, 5, 6}) run.tapCell(p);
    for (int n = 2; n <= 3; ++n) {
        auto from = run.mark();
        run.press(*run.c1().resetButton);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"ToggleColorBlocks"}) << n;
        EXPECT_EQ(run.frames(), (std::vector<int>{R, R, R, E, L, L, L})) << n;
        EXPECT_EQ(run.c1().counter, n);
    }
}

// The solution takes 15 taps: six pieces travel four cells each, 24 in all, covered by nine jumps
// of two and six single steps. The last tap moves the right-mover in cell 4 to 5, turning L L L R
// E R R into the solved row.
TEST(Room15Panel, TheSolutionOpensThePowerHalfASecondLater) {
    Room15Run run;
    run.openPanel();
    const auto& steps = Room15Run::SOLUTION;
    for (size_t i = 0; i + 1 < std::size(steps); ++i) run.tapCell(steps[i]);
    // Checked one tap short of the end, so that an earlier row cannot pass for the solution.
    EXPECT_FALSE(run.c1().panelSolved());
    run.tapCell(steps[std::size(steps) - 1]);
    const std::vector<int> solved{L, L, L, E, R, R, R};
    EXPECT_EQ(run.frames(), solved);

    // the pause: the cells are dead at once, and so is the reset, which would
    // otherwise put back pieces the pause goes on to count as solved
    auto from = run.mark();
    run.tapCell(3);
    run.press(*run.c1().resetButton);
    EXPECT_EQ(run.frames(), solved);
    EXPECT_TRUE(run.soundsSince(from).empty());
    run.h().seconds(0.4);
    EXPECT_FALSE(run.c1().elctricityPuzzleComplete);
    EXPECT_TRUE(run.c1().electricity_puzzle_btn->visible());

    // This brings the time since the last tap to 0.6 s; at 0.4 s the power was still locked.
    run.h().seconds(0.2);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Sound2"});
    EXPECT_TRUE(run.c1().elctricityPuzzleComplete);
    EXPECT_TRUE(run.c1().panel_open->visible());
    EXPECT_FALSE(run.c1().electricity_puzzle_btn->visible());
    // the view stays as it was left until the back closes it
    EXPECT_TRUE(run.c1().electricityPuzzle->visible());
    // The reset stays dead after the pause too. The counter is still 1, from construction, so
    // neither press got as far as a reset.
    run.press(*run.c1().resetButton);
    EXPECT_EQ(run.frames(), solved);
    EXPECT_EQ(run.c1().counter, 1);
}

// The key is used up, and the button that took it goes with the cover, so the lock cannot be
// worked again. What lay under the cover can then be tapped.
TEST(Room15Panel, TheKeyOpensTheCoverOnce) {
    Room15Run run;
    run.open(1);
    run.press(*run.c1().electricity_puzzle_btn);
    run.hold("key");
    auto from = run.mark();
    run.press(*run.c1().panel_btn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"SafeOpen"});
    EXPECT_FALSE(run.has("key"));
    EXPECT_FALSE(run.c1().panel_closed->visible());
    EXPECT_FALSE(run.c1().panel_btn->visible());
    EXPECT_TRUE(run.c1().panel_open->visible());
    for (auto& cell : run.c1().cells) EXPECT_TRUE(run.reachable(*cell)) << cell->name();
    EXPECT_TRUE(run.reachable(*run.c1().resetButton));
}

}  // namespace room15test
