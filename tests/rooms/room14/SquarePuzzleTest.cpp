/*
 * Checks a five by five board of lights by pressing its cells through the Room14Run fixture and
 * reading back the frame each cell stands on. The usual pattern is to build a LightsRun, which
 * opens the board, note the frames, act, and compare the frames again. Sounds are compared from a
 * mark taken just before the act, so those made while opening the board do not count. Cells are
 * numbered from 1 in presses but from 0 in the arrays, hence the n - 1 throughout.
 */
#include <algorithm>
#include <array>

#include "Room14Fixture.h"

namespace room14test {

using Lights = r14::SquarePuzzle;

namespace {

std::array<int, Lights::CELLS> framesOf(Room14Run& run) {
    std::array<int, Lights::CELLS> f{};
    for (int n = 1; n <= Lights::CELLS; ++n) f[n - 1] = run.lights().frameOf(n);
    return f;
}

// Frame 1 is a dark cell and frame 2 a lit one, so the start is all dark except for the cells in
// START_LIT, which are numbered from 1.
std::array<int, Lights::CELLS> startFrames() {
    std::array<int, Lights::CELLS> f{};
    f.fill(1);
    for (int n : Lights::START_LIT) f[n - 1] = 2;
    return f;
}

struct LightsRun : Room14Run {
    LightsRun() {
        open(2);
        press(*c2().unlock_btn);
    }
};

}  // namespace

TEST(Room14Lights, APressFlipsTheCellAndItsNeighboursInsideTheGrid) {
    struct Case {
        int cell;
        std::vector<int> flips;
    };
    // Corners, edges and inner cells in turn. Rows are five wide, so cell 5 flips 10 and 4 but not
    // 6, which is next in number yet begins the row below.
    const Case cases[] = {
        {1, {1, 6, 2}},           {5, {5, 10, 4}},          {21, {21, 16, 22}},       {25, {25, 20, 24}},
        {3, {3, 8, 2, 4}},        {11, {11, 6, 16, 12}},    {15, {15, 10, 20, 14}},   {23, {23, 18, 22, 24}},
        {13, {13, 8, 18, 12, 14}}, {7, {7, 2, 12, 6, 8}},
    };
    for (const auto& c : cases) {
        auto flips = Lights::flipsOf(c.cell);
        // Both lists are sorted because only the set of flipped cells matters here, not the order
        // in which flipsOf gives them.
        std::sort(flips.begin(), flips.end());
        auto want = c.flips;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(flips, want) << c.cell;

        LightsRun run;
        auto before = framesOf(run);
        auto from = run.mark();
        run.pressCells({c.cell});
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"flashlight"}) << c.cell;
        auto after = framesOf(run);
        // The whole board is walked, not just the expected cells, so a flip that reaches too far
        // fails as well.
        for (int n = 1; n <= Lights::CELLS; ++n) {
            bool flipped = std::count(want.begin(), want.end(), n) > 0;
            EXPECT_EQ(after[n - 1] != before[n - 1], flipped) << "press " << c.cell << ", cell " << n;
        }
    }
}

TEST(Room14Lights, NinePressesInAnyOrderLightEveryCellAndOpenTheDrawer) {
    // A press only toggles cells, so the order of presses cannot change the final board, only the
    // states on the way.
    const std::vector<int> orders[] = {
        {1, 5, 7, 9, 13, 17, 19, 21, 25},
        {25, 21, 19, 17, 13, 9, 7, 5, 1},
        {13, 1, 25, 7, 19, 5, 21, 9, 17},
    };
    for (const auto& order : orders) {
        LightsRun run;
        ASSERT_EQ(framesOf(run), startFrames());
        for (size_t i = 0; i < order.size(); ++i) {
            run.pressCells({order[i]});
            // no state on the way is all alike
            EXPECT_EQ(run.lights().CheckPuzzleComplete(), i + 1 == order.size()) << "after " << i + 1 << " presses";
        }
        auto lit = framesOf(run);
        EXPECT_TRUE(std::all_of(lit.begin(), lit.end(), [](int f) { return f == 2; }));
        EXPECT_TRUE(run.lights().solved());

        // the cells are dead meanwhile
        auto from = run.mark();
        run.pressCells({13});
        EXPECT_TRUE(run.soundsSince(from).empty());
        EXPECT_EQ(framesOf(run), lit);

        // The board counts as solved at once, but the lock follows after a pause that ends between
        // 0.75 and 0.85 seconds of waiting.
        run.h().seconds(0.75);
        EXPECT_FALSE(run.c2().lockOpen());
        run.h().seconds(0.1);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Collect"});
        EXPECT_TRUE(run.c2().lockOpen());
        EXPECT_TRUE(run.c2().door_open->visible());
        EXPECT_FALSE(run.c2().unlock_puzzle->visible());
        EXPECT_TRUE(run.scene().drawer_open->visible());
        EXPECT_FALSE(run.lights().visible());
        EXPECT_EQ(run.lights().parent(), nullptr);

        // the lock's button now opens the drawer
        from = run.mark();
        run.press(*run.c2().unlock_btn);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
        EXPECT_TRUE(run.c2().drawer_closeup->visible());
    }
}

TEST(Room14Lights, AllAlikeEitherWayIsSolved) {
    struct Case {
        const char* what;
        int all;   // every cell on this frame
        int odd;   // but this cell (0: none)
        bool solved;
    };
    // Cells 25 and 1 are the two ends of the array, so a check that skipped either end would give
    // the wrong answer here.
    const Case cases[] = {
        {"all dark", 1, 0, true}, {"all lit", 2, 0, true}, {"one lit", 1, 25, false}, {"the first dark", 2, 1, false}};
    for (const auto& c : cases) {
        LightsRun run;
        for (auto& cell : run.lights().cells) cell->gotoAndStop(c.all);
        // Subtracting from 3 swaps the two frames: 3 - 1 is 2 and 3 - 2 is 1.
        if (c.odd) run.lights().cells[c.odd - 1]->gotoAndStop(3 - c.all);
        EXPECT_EQ(run.lights().CheckPuzzleComplete(), c.solved) << c.what;
    }
}

TEST(Room14Lights, ResetRestoresTheStartFromAnyState) {
    LightsRun run;
    // The two presses of 13 cancel out. What remains is 1, 24 and 9, which flip 3, 4 and 5
    // separate cells, so twelve cells differ from the start.
    run.pressCells({1, 13, 13, 24, 9});
    ASSERT_NE(framesOf(run), startFrames());
    auto from = run.mark();
    run.press(*run.lights().btn_reset);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"flashlight"});
    EXPECT_EQ(framesOf(run), startFrames());
    run.pressCells({1, 5, 7, 9, 13, 17, 19, 21, 25});
    EXPECT_TRUE(run.lights().solved());
}

TEST(Room14Lights, TheLockIsShownAsItWasLeft) {
    LightsRun run;
    run.pressCells({1, 7});
    auto left = framesOf(run);
    // Going back closes only the board. The closeup with the lock stays on the scene, so its
    // button can be pressed again below.
    run.back();
    EXPECT_FALSE(run.lights().visible());
    EXPECT_EQ(run.c2().parent(), &run.scene());
    auto from = run.mark();
    run.press(*run.c2().unlock_btn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
    EXPECT_TRUE(run.lights().visible());
    EXPECT_EQ(framesOf(run), left);
}

}  // namespace room14test
