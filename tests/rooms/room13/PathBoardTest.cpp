/*
 * Plays PathBoard directly, without a closeup or a display, as a puzzle of 5 by 5 cells. The first
 * tap sets the start and puts arrows on its free neighbours; a tap on an arrow slides the path
 * that way until something stops it and offers new arrows at its head. After the moves the solved
 * test and the dead end test judge the board, and the latter wipes it when no arrow is left. Cells
 * are numbered from 1 here but from 0 in the class, so the helpers subtract one.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "quorvel/rooms/room13/PathBoard.h"

namespace room13test {

using quorvel::rooms::room13::PathBoard;

namespace {

// Cells by their numbers b1 .. b25.
int frameOf(const PathBoard& b, int cell) { return b.frame(cell - 1); }
// What the taps return is dropped, so a refused tap shows up in the board state checked
// afterwards.
void tapAll(PathBoard& b, const std::vector<int>& cells) {
    for (int c : cells) b.tap(c - 1);
}
// Comparing the whole map catches an arrow too many as well as a missing or wrongly turned one.
std::map<int, int> arrows(const PathBoard& b) {
    std::map<int, int> a;
    for (int i = 0; i < PathBoard::CELLS; ++i)
        if (PathBoard::arrow(b.frame(i))) a[i + 1] = b.frame(i);
    return a;
}

}  // namespace

TEST(Room13Board, StartsEmptyWithTwoBlockedCells) {
    PathBoard b;
    for (int c = 1; c <= 25; ++c)
        EXPECT_EQ(frameOf(b, c), c == 7 || c == 19 ? PathBoard::BLOCKED : PathBoard::EMPTY) << c;
    EXPECT_FALSE(b.started());
}

TEST(Room13Board, AStartOffersTheFreeNeighboursOnly) {
    struct Case {
        int start;
        std::map<int, int> offered;
    };
    const Case cases[] = {
        {1, {{6, PathBoard::DOWN}, {2, PathBoard::RIGHT}}},
        // nothing wraps from the end of a row to the next
        {5, {{10, PathBoard::DOWN}, {4, PathBoard::LEFT}}},
        {6, {{1, PathBoard::UP}, {11, PathBoard::DOWN}}},
        // the blocked b7 above gets no arrow
        {12, {{17, PathBoard::DOWN}, {11, PathBoard::LEFT}, {13, PathBoard::RIGHT}}},
        {13, {{8, PathBoard::UP}, {18, PathBoard::DOWN}, {12, PathBoard::LEFT}, {14, PathBoard::RIGHT}}},
        {25, {{20, PathBoard::UP}, {24, PathBoard::LEFT}}},
    };
    for (const auto& c : cases) {
        PathBoard b;
        ASSERT_TRUE(b.tap(c.start - 1)) << c.start;
        EXPECT_EQ(frameOf(b, c.start), PathBoard::START) << c.start;
        EXPECT_EQ(arrows(b), c.offered) << c.start;
    }
    // A sweep over the whole board: a blocked cell refuses the start and leaves the board
    // unstarted, and no free cell is so enclosed that it offers nothing.
    for (int start = 1; start <= 25; ++start) {
        PathBoard b;
        bool blocked = start == 7 || start == 19;
        EXPECT_EQ(b.tap(start - 1), !blocked) << start;
        EXPECT_EQ(b.started(), !blocked) << start;
        if (!blocked) {
            EXPECT_FALSE(arrows(b).empty()) << start;
        }
    }
}

TEST(Room13Board, SlidesRunUntilTheEdgeABlockOrThePath) {
    struct Case {
        const char* what;
        std::vector<int> taps;  // the start, then arrow cells
        std::vector<int> path;  // cells filled by the slides, in no order
        int head;
        std::map<int, int> offered;
    };
    // In the last case b6 runs down to b21, b22 right to b25, b20 up to b5 and b4 left to b2.
    // There b1 is the start, b3 is path and b7 below is blocked, so no arrow remains. Arrows
    // passed over earlier must be gone too: b11 first offers b6 and b16, and neither is left after
    // the slide to b15.
    const Case cases[] = {
        {"right from b11 stops at the edge, not in the next row", {11, 12}, {12, 13, 14, 15}, 15,
         {{10, PathBoard::UP}, {20, PathBoard::DOWN}}},
        {"up from b22 stops below the blocked b7", {22, 17}, {17, 12}, 12,
         {{11, PathBoard::LEFT}, {13, PathBoard::RIGHT}}},
        {"down then right from b1", {1, 6, 22}, {6, 11, 16, 21, 22, 23, 24, 25}, 25, {{20, PathBoard::UP}}},
        {"left from b5 stops at the start", {1, 6, 22, 20, 4}, {20, 15, 10, 5, 4, 3, 2}, 2, {}},
    };
    for (const auto& c : cases) {
        PathBoard b;
        tapAll(b, c.taps);
        for (int cell : c.path) EXPECT_EQ(frameOf(b, cell), PathBoard::PATH) << c.what << ": b" << cell;
        EXPECT_EQ(b.head(), c.head - 1) << c.what;
        EXPECT_EQ(arrows(b), c.offered) << c.what;
    }
}

TEST(Room13Board, OnlyArrowsTakeTapsWhileAPathIsUnderWay) {
    PathBoard b;
    tapAll(b, {12, 17});  // head b22: arrows on b21 and b23
    auto before = arrows(b);
    // One of each kind that must refuse: the start, a path cell, the head, both blocked cells and
    // an empty cell without an arrow.
    for (int cell : {12, 17, 22, 7, 19, 1}) {
        EXPECT_FALSE(b.tap(cell - 1)) << cell;
        EXPECT_EQ(arrows(b), before) << cell;
    }
}

TEST(Room13Board, FourStartsFillTheBoard) {
    // b12's and b8's from the box's own solutions; b14 and b18 are their half
    // turns, the board being the same after a half turn
    struct Case {
        int start;
        std::vector<int> directions;
    };
    const int D = PathBoard::DOWN, L = PathBoard::LEFT, U = PathBoard::UP, R = PathBoard::RIGHT;
    // A half turn takes cell c to 26 - c, so b12 becomes b14, b8 becomes b18 and the blocked b7
    // and b19 change places; up swaps with down and left with right. From b12 the nine slides add
    // 2, 1, 4, 4, 4, 2, 3, 1 and 1 cells, which with the start makes the 23 free ones.
    const Case cases[] = {
        {12, {D, L, U, R, D, L, U, R, D}},
        {8, {R, U, L, D, R, U, L, D, R}},
        {14, {U, R, D, L, U, R, D, L, U}},
        {18, {L, D, R, U, L, D, R, U, L}},
    };
    for (const auto& c : cases) {
        PathBoard b;
        b.tap(c.start - 1);
        for (int dir : c.directions) {
            int cell = -1;
            for (int i = 0; i < PathBoard::CELLS; ++i)
                if (b.frame(i) == dir) cell = i;
            // Stops the test before a missing arrow would be tapped as cell -1.
            ASSERT_GE(cell, 0) << "from b" << c.start << ": no arrow " << dir;
            b.tap(cell);
        }
        // A full board has no arrows either, so the dead end test has to tell it from a failed
        // path and leave it alone. The solved test then reports success a single time, while
        // solved() stays true.
        EXPECT_FALSE(b.deadEndTest()) << c.start;
        EXPECT_TRUE(b.solvedTest()) << c.start;
        // later passes change nothing
        EXPECT_FALSE(b.solvedTest()) << c.start;
        EXPECT_FALSE(b.deadEndTest()) << c.start;
        EXPECT_TRUE(b.solved()) << c.start;
    }
}

TEST(Room13Board, TheDeadEndTestWipesAnyBoardWithoutArrows) {
    struct Case {
        const char* what;
        std::vector<int> taps;
        bool wiped;
    };
    const Case cases[] = {
        {"a path with arrows left", {12, 17}, false},
        {"a path at a dead end", {1, 6, 22, 20, 4}, true},
        // the double wipe: a second test finds the fresh board without arrows
        {"a board already wiped", {}, true},
    };
    for (const auto& c : cases) {
        PathBoard b;
        tapAll(b, c.taps);
        EXPECT_FALSE(b.solvedTest()) << c.what;
        EXPECT_EQ(b.deadEndTest(), c.wiped) << c.what;
        if (c.wiped) {
            // Checked against a new board cell by cell, so the two blocked cells must survive the
            // wipe.
            for (int i = 0; i < PathBoard::CELLS; ++i) EXPECT_EQ(b.frame(i), PathBoard().frame(i)) << c.what;
        }
        EXPECT_EQ(b.started(), !c.wiped) << c.what;
    }
}

}  // namespace room13test
