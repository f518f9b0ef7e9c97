/*
 * Plays the colour flood puzzle of room 15 through its buttons and grid and compares the model
 * with the painted picture after each step that matters. A colour is chosen first, then a press on
 * a cell recolours the patch joined to it; the press reads the chosen colour left in selIndx, so
 * the order matters. The grid, the count of moves and the selection are the state that carries on
 * between presses. Six moves are allowed: a solved grid hands over to the desk after a pause,
 * while an unsolved one makes the next press a reset.
 */
#include "Room15Fixture.h"

namespace room15test {

using Grid = PuzzleColors::Grid;

// The colour a cell is painted in, read back from the bitmap.
uint32_t painted(PuzzleColors& p, int row, int col) {
    // Cells are 90 pixels square, so the sample is taken at the middle, clear of any edge: row 2,
    // column 3 is read at x 315, y 225. The mask drops the alpha byte, because the colours it is
    // compared with are plain RGB.
    return p.cellsData->getPixel32(90 * col + 45, 90 * row + 45) & 0xffffff;
}

// Checks that the model and the bitmap agree, since either could change without the other. Grid
// values count from 1 and colorArray from 0, hence the minus one. The ASSERT leaves only this
// helper at the first wrong cell, so the calling test goes on.
void expectShows(PuzzleColors& p, const Grid& g, const std::string& what) {
    EXPECT_EQ(p.grid, g) << what;
    for (int r = 0; r < PuzzleColors::gridRow; ++r)
        for (int c = 0; c < PuzzleColors::gridCol; ++c)
            ASSERT_EQ(painted(p, r, c), PuzzleColors::colorArray[g[r][c] - 1]) << what << " at " << r << "," << c;
}

// The expected bitmap is six columns by five rows of 90 pixels, which gives 540 by 450. The puzzle
// must also be the last child of its parent, because later children are drawn over earlier ones.
TEST(Room15Colors, TheStartGridIsPainted) {
    Room15Run run;
    run.openColors();
    auto& p = run.colors();
    EXPECT_TRUE(p.visible());
    EXPECT_FALSE(p.bg->visible());
    EXPECT_EQ(p.moves_text->text(), "6");
    EXPECT_EQ(p.cellsData->width(), 540);
    EXPECT_EQ(p.cellsData->height(), 450);
    EXPECT_EQ(p.cellsBitmap->x(), 350);
    EXPECT_EQ(p.cellsBitmap->y(), 70);
    EXPECT_EQ(p.parent()->getChildAt(p.parent()->numChildren() - 1), &p);
    expectShows(p, PuzzleColors::gridStart, "start");
}

// Choosing a colour enlarges its button to 1.3 and puts the one chosen before back to 1. Picking
// the same colour twice keeps it chosen instead of switching it off, though the sound plays again.
TEST(Room15Colors, OneColourButtonIsChosenAtATime) {
    Room15Run run;
    run.openColors();
    auto& p = run.colors();
    struct Step {
        int pick;
        double scales[6];
    };
    // The steps share one run, so the second proves that button 2 shrinks again when 5 is picked.
    const Step steps[] = {
        {2, {1, 1.3, 1, 1, 1, 1}},
        {5, {1, 1, 1, 1, 1.3, 1}},
        {5, {1, 1, 1, 1, 1.3, 1}},
    };
    for (const auto& s : steps) {
        auto from = run.mark();
        run.pick(s.pick);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"ColorPuzzle"}) << s.pick;
        EXPECT_EQ(p.selIndx, s.pick);
        for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(p.buttons[k]->scaleX(), s.scales[k]) << s.pick << " b" << k + 1;
    }
}

// A press spreads the chosen colour over the cells joined to the pressed one by their sides. Every
// case compares the whole grid, so a flood that spills into a neighbour fails as surely as one
// that stops short.
TEST(Room15Colors, AGridPressFloodsThePressedPatch) {
    struct Case {
        const char* what;
        int color;  // 0: none chosen
        int row, col;
        bool sound;
        int moves;
        std::vector<std::pair<int, int>> changed;  // cells that take the colour
    };
    // The first two cases cost no move for different reasons: without a colour the press is
    // ignored in silence, while a patch's own colour plays the sound but changes nothing. The top
    // left patch runs (0,0), (0,1), (1,1), (2,1), turning a corner on its way, and the cyan one
    // branches in four directions from (3,2).
    const Case cases[] = {
        {"no colour chosen", 0, 0, 0, false, 0, {}},
        {"the patch's own colour", 1, 0, 0, true, 0, {}},
        {"the red patch at the top left", 6, 0, 0, true, 1, {{0, 0}, {0, 1}, {1, 1}, {2, 1}}},
        {"a single cell", 2, 2, 3, true, 1, {{2, 3}}},
        {"the cyan patch in the middle", 5, 3, 1, true, 1, {{2, 2}, {3, 1}, {3, 2}, {3, 3}, {4, 2}}},
    };
    // A fresh room for each case keeps the expected grid a plain edit of gridStart.
    for (const auto& c : cases) {
        Room15Run run;
        run.openColors();
        auto& p = run.colors();
        if (c.color) run.pick(c.color);
        auto from = run.mark();
        run.pressCell(c.row, c.col);
        EXPECT_EQ(run.soundsSince(from), c.sound ? std::vector<std::string>{"Buttons"} : std::vector<std::string>{})
            << c.what;
        EXPECT_EQ(p.movesMade, c.moves) << c.what;
        EXPECT_EQ(p.moves_text->text(), std::to_string(6 - c.moves)) << c.what;
        Grid expected = PuzzleColors::gridStart;
        for (auto [r, col] : c.changed) expected[r][col] = c.color;
        expectShows(p, expected, c.what);
    }
}

// A press is read in the puzzle's own space, where the grid's edges can round
// to a column or row beside it.
TEST(Room15Colors, PressesThatRoundOffTheGridDoNothing) {
    struct Case {
        double x, y;
        int row, col;  // -1: off the grid
    };
    // The grid covers x from 350 up to but not including 890, and y from 70 up to but not
    // including 520. At x 889.999 the column is 539.999 / 90, cut to 5, the last one; at 890 it
    // would be 6. At 349.999 the quotient is just below zero, which a cast to int would turn into
    // column 0, so such a press has to be refused by its sign or its range.
    const Case cases[] = {
        {350, 70, 0, 0},
        {889.999, 519.999, 4, 5},
        {349.999, 200, -1, -1},
        {890, 200, -1, -1},
        {600, 69.999, -1, -1},
        {600, 520, -1, -1},
        {349.999, 69.999, -1, -1},
        {890, 520, -1, -1},
    };
    for (const auto& c : cases) {
        Room15Run run;
        run.openColors();
        auto& p = run.colors();
        // a colour that neither corner cell has
        run.pick(3);
        auto from = run.mark();
        // Called directly, not through the stage, so the fractions under test arrive exactly as
        // written.
        p.pressAt(c.x, c.y);
        std::string at = std::to_string(c.x) + "," + std::to_string(c.y);
        if (c.row >= 0) EXPECT_EQ(p.grid[c.row][c.col], 3) << at;
        else EXPECT_EQ(p.grid, PuzzleColors::gridStart) << at;
        EXPECT_EQ(p.movesMade, c.row >= 0 ? 1 : 0) << at;
        EXPECT_EQ(run.soundsSince(from).empty(), c.row < 0) << at;
    }
}

// The colours alternate between 2 and 5 on the same corner, so each flood really changes the patch
// and costs a move. The seventh press spends itself on the reset: colour 5 is still chosen, yet
// cell (0,0) is not flooded.
TEST(Room15Colors, SixMovesWithoutSuccessThenThePressOnlyResets) {
    Room15Run run;
    run.openColors();
    auto& p = run.colors();
    std::vector<std::string> shown{p.moves_text->text()};
    for (int i = 0; i < 6; ++i) {
        run.flood(i % 2 ? 5 : 2, 4, 5);
        shown.push_back(p.moves_text->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"6", "5", "4", "3", "2", "1", "0"}));
    // The reset belongs to an unsolved grid; a solved one would be in its hand-over and ignore the
    // press.
    ASSERT_FALSE(p.solved());

    auto from = run.mark();
    run.pressCell(0, 0);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Buttons"});
    expectShows(p, PuzzleColors::gridStart, "after the reset");
    EXPECT_EQ(p.movesMade, 0);
    EXPECT_EQ(p.moves_text->text(), "6");
    EXPECT_EQ(p.selIndx, -1);
    EXPECT_DOUBLE_EQ(p.buttons[3]->scaleX(), 1);
    // a colour must be chosen again
    from = run.mark();
    run.pressCell(0, 0);
    EXPECT_TRUE(run.soundsSince(from).empty());
}

// Follows the hand-over along the clock. Nothing sounds by 0.25 s, the blip has come by 0.35 s
// with the puzzle still on the desk, and by 0.55 s the puzzle has left its parent and the controls
// are shown.
TEST(Room15Colors, SolvedItHandsOverToTheDesk) {
    struct Case {
        const char* what;
        std::vector<std::tuple<int, int, int>> moves;  // colour, row, col
    };
    // The second solution uses up all six moves and leaves the counter at 0, which shows that
    // success is judged before running out of moves.
    const Case cases[] = {
        {"the five-move solution", {{1, 2, 2}, {4, 0, 0}, {2, 0, 0}, {5, 0, 0}, {6, 0, 0}}},
        {"solved on the sixth move", {{3, 2, 3}, {1, 2, 3}, {4, 2, 3}, {2, 2, 3}, {5, 2, 3}, {6, 2, 3}}},
    };
    for (const auto& c : cases) {
        Room15Run run;
        run.openColors();
        auto& p = run.colors();
        for (auto [color, row, col] : c.moves) run.flood(color, row, col);
        EXPECT_TRUE(p.solved()) << c.what;
        EXPECT_EQ(p.moves_text->text(), std::to_string(6 - c.moves.size())) << c.what;

        // the puzzle takes nothing more in its pause
        auto from = run.mark();
        run.pick(1);
        run.pressCell(0, 0);
        EXPECT_TRUE(run.soundsSince(from).empty()) << c.what;
        run.h().seconds(0.25);
        EXPECT_TRUE(run.soundsSince(from).empty()) << c.what;
        run.h().seconds(0.1);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Blip"}) << c.what;
        EXPECT_EQ(p.parent(), &run.c2()) << c.what;
        EXPECT_FALSE(run.c2().controls->visible()) << c.what;
        run.h().seconds(0.2);
        EXPECT_EQ(p.parent(), nullptr) << c.what;
        EXPECT_TRUE(run.c2().controls->visible()) << c.what;
        EXPECT_TRUE(run.c2().color_puzzle_comp->visible()) << c.what;
    }
}

// Going back only hides the puzzle and leaves it a child of the desk, so the grid, the moves and
// the chosen colour are there again on reopening. The second back closes the desk itself, so that
// openColors can start from the room.
TEST(Room15Colors, TheBackHidesThePuzzleAsItStands) {
    Room15Run run;
    run.openColors();
    auto& p = run.colors();
    run.flood(6, 0, 0);
    run.pick(2);
    Grid left = p.grid;
    run.back();
    EXPECT_FALSE(p.visible());
    EXPECT_EQ(p.parent(), &run.c2());
    run.back();
    run.openColors();
    expectShows(p, left, "reopened");
    EXPECT_EQ(p.movesMade, 1);
    EXPECT_EQ(p.selIndx, 2);
    EXPECT_DOUBLE_EQ(p.buttons[1]->scaleX(), 1.3);
}

}  // namespace room15test
