#include <algorithm>
#include <set>

#include "Room7Fixture.h"

namespace room7test {

// The grid opened from closeup 1 on a fresh room.
struct Grid : Room7Run {
    Grid() { openGrid(); }

    // What the grid shows, row by row: T a transistor, g a green tile, r a red
    // one, . neither. A cell showing two things at once is '?'.
    std::string shows() {
        auto& g = grid();
        std::string s;
        for (int i = 0; i < KorrinPuzzle::CELLS; ++i) {
            if (i && i % KorrinPuzzle::SIDE == 0) s += ' ';
            bool t = g.transistorOn(i) && g.transistorOn(i)->parent() == &g;
            bool green = g.bitmapsGreen[i]->visible(), red = g.bitmapsRed[i]->visible();
            if (t) s += green && !red ? 'T' : '?';
            else if (green && red) s += '?';
            else s += red ? 'r' : green ? 'g' : '.';
        }
        return s;
    }
    std::vector<int> stockShown() {
        std::vector<int> v;
        for (int k = 0; k < KorrinPuzzle::TRANSISTORS; ++k)
            if (grid().trasistorsOnTheSide[k]->visible()) v.push_back(k);
        return v;
    }
    // Cell n placed for n >= 0, the transistor on cell ~n taken off for n < 0.
    void play(const std::vector<int>& moves) {
        for (int m : moves)
            if (m >= 0) place(m);
            else takeOff(~m);
    }
};

// ~c: the transistor on cell c taken off
constexpr int off(int c) { return ~c; }

TEST(Room7Grid, WallsCloseTheirSidesBothWays) {
    struct Case {
        int cell;
        std::vector<int> open;  // left, right, above, below
    };
    const Case cases[] = {
        {0, {1, 6}},            // a corner: the edge is closed
        {7, {6}},               // walls (8, 7), (1, 7) and (7, 13)
        {8, {2, 14}},           // (8, 7) and (8, 9)
        {15, {16, 9, 21}},      // (14, 15)
        {29, {28, 23}},         // (35, 29) written the other way round
        {35, {34}},
    };
    for (const auto& c : cases) EXPECT_EQ(KorrinPuzzle::openNeighbours(c.cell), c.open) << "cell " << c.cell;

    int sides = 0;
    for (int i = 0; i < KorrinPuzzle::CELLS; ++i) sides += int(KorrinPuzzle::openNeighbours(i).size());
    EXPECT_EQ(sides / 2, 37);
}

TEST(Room7Grid, ATransistorReachesOneAndTwoStepsThroughOpenSides) {
    struct Case {
        int cell;
        std::set<int> reach;
    };
    const Case cases[] = {
        {5, {3, 4}},
        {6, {0, 1, 7}},
        {10, {9, 11, 15, 17}},
        {14, {2, 8, 12, 13, 19, 20, 21}},
        {21, {9, 14, 15, 16, 19, 20}},
        {22, {15, 16, 23, 29}},
    };
    for (const auto& c : cases) {
        auto r = KorrinPuzzle::reach(c.cell);
        EXPECT_EQ(std::set<int>(r.begin(), r.end()), c.reach) << "cell " << c.cell;
        EXPECT_EQ(r.size(), c.reach.size()) << "cell " << c.cell << " reached twice";
    }
}

TEST(Room7Grid, PlacingAndTakingOffShowsWhatReachesEachCell) {
    struct Case {
        const char* what;
        std::vector<int> moves;
        std::string shows;
        std::vector<int> stock;
    };
    const Case cases[] = {
        {"one", {5}, "...ggT ...... ...... ...... ...... ......", {0, 1, 2, 3, 4, 5}},
        {"three overlapping", {21, 10, 22}, "...... ...rTg ..grrg .ggTTg .....g ......", {0, 1, 2, 3}},
        {"placed and taken off", {14, off(14)}, "...... ...... ...... ...... ...... ......", {0, 1, 2, 3, 4, 5, 6}},
        // a cell that was red shows green after one of its two is gone
        {"one of three off", {21, 10, 22, off(21)}, "...... ...gTg ...ggg ....Tg .....g ......", {0, 1, 2, 3, 4}},
        // coverage stops at two: cell 15 went red with three, now 22 still reaches it
        {"two of three off", {21, 10, 22, off(21), off(10)}, "...... ...... ....g. ....Tg .....g ......",
         {0, 1, 2, 3, 4, 5}},
        {"taken off in another order", {10, 21, off(10)}, "...... ...g.. ..ggg. .ggT.. ...... ......",
         {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        Grid run;
        run.play(c.moves);
        EXPECT_EQ(run.shows(), c.shows) << c.what;
        EXPECT_EQ(run.stockShown(), c.stock) << c.what;
        EXPECT_EQ(run.grid().transistorsLeft, int(c.stock.size())) << c.what;
    }
}

TEST(Room7Grid, TapsThatPlaceNothing) {
    struct Case {
        const char* what;
        std::vector<int> before;
        int cell;
    };
    const Case cases[] = {
        {"a green cell", {5}, 4},
        {"a red cell", {21, 10}, 9},
        {"a cell that holds a transistor", {5}, 5},
        // seven placed in a failed try: none is left
        {"no transistor left", {0, 3, 9, 12, 17, 19, 22}, 35},
    };
    for (const auto& c : cases) {
        Grid run;
        run.play(c.before);
        auto before = run.shows();
        auto from = run.mark();
        // the button itself, beside a transistor that lies over its middle
        EXPECT_TRUE(run.tap(*run.grid().cells[c.cell])) << c.what;
        EXPECT_EQ(run.shows(), before) << c.what;
        EXPECT_TRUE(run.soundsSince(from).empty()) << c.what;
    }
}

TEST(Room7Grid, EachTapSoundsAndActsOnlyOnAFullTap) {
    Grid run;
    run.pressAndSlideOff(*run.grid().cells[5]);
    EXPECT_EQ(run.shows(), "...... ...... ...... ...... ...... ......");
    auto from = run.mark();
    run.place(5);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Buttons"});
    // a placed transistor stands on its cell's button, on top of everything
    auto t = run.grid().transistorOn(5);
    EXPECT_EQ(t->x(), int(run.grid().cells[5]->x()));
    EXPECT_EQ(t->y(), int(run.grid().cells[5]->y()));
    EXPECT_EQ(run.grid().getChildIndex(t.get()), run.grid().numChildren() - 1);
    run.pressAndSlideOff(*t);
    EXPECT_EQ(run.shows(), "...ggT ...... ...... ...... ...... ......");
    from = run.mark();
    run.takeOff(5);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Buttons"});
    EXPECT_EQ(run.shows(), "...... ...... ...... ...... ...... ......");
}

TEST(Room7Grid, RestartClearsEverything) {
    Grid run;
    run.play({21, 10, 22, off(21), 5});
    auto from = run.mark();
    run.press(*run.grid().btn_restart);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
    EXPECT_EQ(run.shows(), "...... ...... ...... ...... ...... ......");
    EXPECT_EQ(run.stockShown().size(), 7u);
    EXPECT_EQ(run.grid().transistorsLeft, 7);
    for (int i = 0; i < KorrinPuzzle::CELLS; ++i) {
        EXPECT_FALSE(run.grid().holdsTransistor(i)) << i;
        EXPECT_EQ(run.grid().coverage(i), KorrinPuzzle::EMPTY) << i;
    }
    // and the grid plays on from there
    run.play(GRID_SOLUTION);
    EXPECT_TRUE(run.grid().solved());
}

TEST(Room7Grid, SolvedByWhatTheCellsShow) {
    struct Case {
        const char* what;
        std::vector<int> moves;
    };
    const Case cases[] = {
        {"the seven cells", GRID_SOLUTION},
        {"the seven cells backwards", {33, 30, 22, 14, 11, 6, 5}},
        // cell 15 shows green although 10 and 22 both reach it
        {"with cell 15 reached twice", {21, 10, 22, off(21), 5, 6, 14, 30, 33}},
    };
    for (const auto& c : cases) {
        Grid run;
        std::vector<int> allButLast(c.moves.begin(), c.moves.end() - 1);
        run.play(allButLast);
        EXPECT_FALSE(run.grid().solved()) << c.what;
        auto from = run.mark();
        run.play({c.moves.back()});
        EXPECT_TRUE(run.grid().solved()) << c.what;
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Buttons", "Sound2"})) << c.what;
        EXPECT_EQ(run.shows().find_first_of(".r?"), std::string::npos) << c.what;
    }
}

TEST(Room7Grid, OnceSolvedItTakesNothingAndClosesItself) {
    Grid run;
    run.play(GRID_SOLUTION);
    auto& g = run.grid();
    for (auto& b : g.cells) EXPECT_FALSE(b->visible()) << b->name();
    EXPECT_FALSE(g.btn_restart->visible());
    // placed transistors no longer come off
    auto shown = run.shows();
    auto from = run.mark();
    run.takeOff(14);
    EXPECT_EQ(run.shows(), shown);
    EXPECT_TRUE(run.soundsSince(from).empty());

    auto& c1 = run.c1();
    run.h().seconds(0.45);
    EXPECT_TRUE(g.visible());
    EXPECT_TRUE(run.breakers().lights_off->visible());
    run.h().seconds(0.1);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
    EXPECT_FALSE(g.visible());
    EXPECT_EQ(run.openCloseup(), &c1);
    EXPECT_FALSE(run.breakers().lights_off->visible());
    EXPECT_TRUE(c1.korrin_complete->visible());
    EXPECT_TRUE(c1.breaker_on->visible());

    // reopened, it shows the solved grid
    run.press(*c1.btn_puzzle1);
    EXPECT_TRUE(g.visible());
    EXPECT_EQ(run.shows(), shown);
    EXPECT_FALSE(g.btn_restart->visible());
}

TEST(Room7Grid, TilesAreCutFromTheCoversUnderTheButtons) {
    Grid run;
    auto& g = run.grid();
    auto picture = g.green->childAt(0);
    EXPECT_FALSE(picture->visible());
    EXPECT_FALSE(g.red->childAt(0)->visible());
    int w = int(picture->width()) / KorrinPuzzle::SIDE, h = int(picture->height()) / KorrinPuzzle::SIDE;
    for (int i : {0, 7, 35}) {
        auto& tile = *g.bitmapsGreen[i];
        EXPECT_EQ(tile.x(), 333 + i % 6 * w) << i;
        EXPECT_EQ(tile.y(), 41 + i / 6 * h) << i;
        EXPECT_EQ(tile.bitmapData()->width(), w) << i;
        // the cover's colour, not the white the picture was drawn on
        auto px = tile.bitmapData()->getPixel32(w / 2, h / 2);
        EXPECT_NE(px & 0xffffff, 0xffffffu) << i;
        EXPECT_NE(px, g.bitmapsRed[i]->bitmapData()->getPixel32(w / 2, h / 2)) << i;
    }
    // red under green, both under the walls and every cell button
    int lowestButton = g.numChildren(), highestGreen = -1, highestRed = -1, lowestGreen = g.numChildren();
    for (auto& b : g.cells) lowestButton = std::min(lowestButton, g.getChildIndex(b.get()));
    for (int i = 0; i < KorrinPuzzle::CELLS; ++i) {
        highestGreen = std::max(highestGreen, g.getChildIndex(g.bitmapsGreen[i].get()));
        lowestGreen = std::min(lowestGreen, g.getChildIndex(g.bitmapsGreen[i].get()));
        highestRed = std::max(highestRed, g.getChildIndex(g.bitmapsRed[i].get()));
    }
    EXPECT_LT(highestRed, lowestGreen);
    EXPECT_LT(highestGreen, g.getChildIndex(g.walls.get()));
    EXPECT_LT(highestGreen, lowestButton);
}

}  // namespace room7test
