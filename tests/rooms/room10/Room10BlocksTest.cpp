/*
 * Checks the sliding block lock in closeup 4: its layout, how a drag is held back and where a
 * block lands, and what happens when the key block reaches column 3, row 3. The lock keeps its
 * state twice, as a grid of block types and as blocks with a tile and a position, and
 * expectGridAgrees compares the two after most moves. Drags are given in grid units, 94 to a cell,
 * and turned into pointer events by the fixture. A block counts as held from the press until a
 * release the lock hears.
 */
#include <array>
#include <deque>
#include <map>

#include "Room10Fixture.h"

namespace room10test {

namespace {

using Grid = CloseupRoom10_4::Grid;

// The fewest one-cell moves into an empty neighbour that bring the key to its goal.
int fewestMoves(const Grid& start) {
    // Layouts already reached, with their distance from the start. Grids hold block types and not
    // single blocks, so layouts that differ only by swapping two equal blocks count as one, which
    // keeps the search small.
    std::map<Grid, int> seen{{start, 0}};
    std::deque<Grid> queue{start};
    while (!queue.empty()) {
        Grid g = queue.front();
        queue.pop_front();
        // The queue gives layouts in order of distance, so the first one with the key on its goal
        // has the fewest moves.
        if (g[3][3] == Block::KEY) return seen[g];
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                if (g[r][c] != Block::KEY && g[r][c] != Block::MOVABLE) continue;
                for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    int nc = c + dc, nr = r + dr;
                    if (nc < 0 || nc > 3 || nr < 0 || nr > 3 || g[nr][nc] != 0) continue;
                    Grid h = g;
                    std::swap(h[r][c], h[nr][nc]);
                    // emplace does nothing for a known layout, so the shortest distance stays and
                    // each layout is queued once.
                    if (seen.emplace(h, seen[g] + 1).second) queue.push_back(h);
                }
            }
    }
    // Reached when every layout was tried and none had the key on its goal.
    return -1;
}

// A stage point over the inventory's column, off the lock.
Point offTheLock() {
    return Inventory::_instance->localToGlobal({double(Inventory::slotStartX), double(Inventory::slotStartY) + 270});
}

// Every block stands on a cell of its own type, and the grid holds nothing else.
void expectGridAgrees(Room10Run& run, const std::string& label) {
    // The grid is indexed by row first, while a tile has the column in x and the row in y. A
    // failed ASSERT in here leaves only this helper, and the calling test goes on.
    auto& c4 = run.c4();
    Grid fromBlocks{};
    for (auto& b : c4.blocks) {
        ASSERT_TRUE(b->tile) << label;
        int c = int(b->tile->x), r = int(b->tile->y);
        EXPECT_EQ(fromBlocks[r][c], 0) << label << ": two blocks on " << c << "," << r;
        fromBlocks[r][c] = b->blockType;
        Point at = CloseupRoom10_4::cellPosition(c, r);
        EXPECT_NEAR(b->x(), at.x, 1e-9) << label;
        EXPECT_NEAR(b->y(), at.y, 1e-9) << label;
    }
    // Also catches a cell still marked as taken after its block has moved away.
    EXPECT_EQ(c4.grid, fromBlocks) << label;
}

}  // namespace

TEST(Room10Blocks, TheStartLayoutNeedsThirtyTwoMoves) {
    // Works from the start layout alone, so it confirms on its own that the 32 steps of keyRoad
    // are the shortest way.
    EXPECT_EQ(fewestMoves(CloseupRoom10_4::startLayout), 32);
    Room10Run run;
    // Thirteen blocks on sixteen cells leave three free.
    EXPECT_EQ(run.c4().blocks.size(), 13u);
    expectGridAgrees(run, "start");
}

TEST(Room10Blocks, TheKeyOnItsGoalOpensTheDrawers) {
    Room10Run run;
    // Stops one move short, with the key just above its goal, so that the effects of the last move
    // can be seen by themselves.
    run.slideKey(1);
    EXPECT_FALSE(run.c4().solved());
    EXPECT_TRUE(run.c3().drawer1->visible());
    expectGridAgrees(run, "before the last move");

    auto from = run.mark();
    run.moveBlock(keyRoad().back());
    EXPECT_TRUE(run.c4().solved());
    // Only the landing is heard at once. The other sounds and the return to closeup 3 come about a
    // second later, which the waits of 0.95 s and 0.1 s below close in on from both sides.
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Woodstump"});
    for (auto* c : Views{run.c3().puzzle1.get(), run.c3().drawer1.get(), run.c3().drawer2.get(), run.c3().puzzleBtn.get(),
                    run.c1().puzzle1.get(), run.c1().drawer1.get(), run.c1().drawer2.get(), run.scene().puzzle1.get(),
                    run.scene().drawersClosed.get()})
        EXPECT_FALSE(c->visible()) << c->name();
    for (auto* c : Views{run.c3().puzzle2.get(), run.c1().puzzle2.get(), run.scene().puzzle2.get()})
        EXPECT_TRUE(c->visible()) << c->name();

    // the blocks are done with
    Block* block = run.blockAt(2, 1);  // a free cell below it
    ASSERT_NE(block, nullptr);
    run.dragBlock(*block, 0, 94);
    EXPECT_EQ(run.blockAt(2, 1), block);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Woodstump"});

    run.h().seconds(0.95);
    EXPECT_EQ(run.top(), 4);
    run.h().seconds(0.1);
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Woodstump", "Unlock", "Click", "Click", "Click"}));
    EXPECT_EQ(run.top(), 3);
}

TEST(Room10Blocks, OnlyTheKeyOpensTheLock) {
    Room10Run run;
    run.open(4);
    run.moveBlock({3, 2, 3, 3});
    EXPECT_EQ(run.c4().grid[3][3], Block::MOVABLE);
    EXPECT_FALSE(run.c4().solved());
    EXPECT_TRUE(run.c3().drawer1->visible());
}

// Checks both where a block is held during a drag and where it lands. A block boxed in at column
// 1, row 2 rests at (94, 188) and still gives 5 units toward the first column or row and 2 toward
// the last, hence 89, 96, 183 and 190. On landing it takes the nearest cell, with the limit at 47:
// a drag of 60 goes on to the next cell, one of 40 goes back.
TEST(Room10Blocks, ADragStopsAtTheCellsInItsWay) {
    const double C = std::cos(CloseupRoom10_4::fieldAngle);
    struct Case {
        const char* what;
        std::vector<BlockMove> before;
        int column, row;
        double du, dv;
        int moves;
        Point held;  // the block's place in the grid frame before the release
        int toColumn, toRow;
    };
    const Case cases[] = {
        {"boxed in, toward the first column", {}, 1, 2, -30, 0, 10, {89, 188}, 1, 2},
        {"boxed in, toward the last column", {}, 1, 2, 30, 0, 10, {96, 188}, 1, 2},
        {"boxed in, toward the first row", {}, 1, 2, 0, -30, 10, {94, 183}, 1, 2},
        {"boxed in, toward the last row", {}, 1, 2, 0, 30, 10, {94, 190}, 1, 2},
        {"more than half a free cell", {}, 0, 0, 0, 60, 10, {0, 60}, 0, 1},
        {"less than half a free cell", {}, 0, 0, 0, 40, 10, {0, 40}, 0, 0},
        {"on past the free cell", {}, 0, 0, 0, 150, 10, {0, 96}, 0, 1},
        {"past the grid's edge", {}, 0, 0, -40, -40, 10, {0, 0}, 0, 0},
        {"a free cell, one large move", {}, 0, 0, 0, 80, 1, {0, 80}, 0, 1},
        // a large move left on screen once carried this block onto the fixed one at (2, 3)
        {"a large move at a corner", {{2, 1, 2, 0}, {2, 2, 2, 1}}, 3, 2, -71 * C, 71 * C, 1, {282 - 71 * C, 190}, 2, 2},
    };
    for (const auto& c : cases) {
        Room10Run run;
        run.open(4);
        for (auto& m : c.before) run.moveBlock(m);
        Block* b = run.blockAt(c.column, c.row);
        ASSERT_NE(b, nullptr) << c.what;
        // Not released yet, so that the held place can be read before landing moves the block onto
        // a cell.
        run.dragBlock(*b, c.du, c.dv, c.moves, false);
        Point held = run.gridPlace(*b);
        EXPECT_NEAR(held.x, c.held.x, 1e-6) << c.what;
        EXPECT_NEAR(held.y, c.held.y, 1e-6) << c.what;
        auto from = run.mark();
        run.up4({b->x(), b->y()});
        // A block that goes back to its own cell makes the landing sound too.
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Woodstump"}) << c.what;
        EXPECT_EQ(run.blockAt(c.toColumn, c.toRow), b) << c.what;
        EXPECT_EQ(run.c4().currentBlock, nullptr) << c.what;
        expectGridAgrees(run, c.what);
    }
}

TEST(Room10Blocks, AFixedBlockCannotBeTaken) {
    Room10Run run;
    run.open(4);
    for (auto [c, r] : {std::pair{1, 0}, {1, 1}, {2, 3}}) {
        Point p = CloseupRoom10_4::cellPosition(c, r);
        // cellPosition gives the corner of a cell in the turned field. Going straight down to the
        // middle fits only while the sine and cosine of fieldAngle are equal.
        p.y += 94 * std::cos(CloseupRoom10_4::fieldAngle);  // the cell's middle
        auto from = run.mark();
        run.down4(p);
        EXPECT_EQ(run.c4().currentBlock, nullptr) << c << "," << r;
        run.move4({p.x, p.y + 80});
        run.up4({p.x, p.y + 80});
        EXPECT_TRUE(run.soundsSince(from).empty()) << c << "," << r;
    }
    expectGridAgrees(run, "after pressing the fixed blocks");
}

TEST(Room10Blocks, AReleaseOffTheLockIsNotHeard) {
    Room10Run run;
    run.open(4);
    Block* key = run.blockAt(0, 0);
    run.dragBlock(*key, 0, 60, 10, false);
    Point slot = offTheLock();
    // Walks up from the view that would be hit to show that closeup 4 is not among its parents, so
    // the release below really does miss the lock.
    for (auto* o = run.h().stage().hitTest(slot.x, slot.y); o; o = o->parent()) ASSERT_NE(o, &run.c4());
    auto from = run.mark();
    run.h().up(slot.x, slot.y);
    EXPECT_EQ(run.c4().currentBlock, key);
    EXPECT_TRUE(run.soundsSince(from).empty());

    // still held: it follows the next moves over the lock, from where the pointer left it
    Point p = run.middle(*key);
    // The pointer comes back to where the drag had left it, so this move shifts nothing. The next
    // one adds 30 to the 60 from before, which gives 90.
    run.move4(p);
    Point d = Room10Run::onScreen(0, 30);
    run.move4({p.x + d.x, p.y + d.y});
    EXPECT_NEAR(run.gridPlace(*key).y, 90, 1e-6);
    run.up4({p.x + d.x, p.y + d.y});
    EXPECT_EQ(run.blockAt(0, 1), key);
    expectGridAgrees(run, "released over the lock");
}

// A block left held by a release the lock never heard goes down before the next
// block is taken, so that no two blocks share a cell.
TEST(Room10Blocks, TakingAnotherBlockPutsTheHeldOneDown) {
    struct Case {
        double dv;
        int row;  // where the held key goes down
    };
    for (auto c : {Case{60, 1}, Case{20, 0}}) {
        Room10Run run;
        run.open(4);
        Block* key = run.blockAt(0, 0);
        run.dragBlock(*key, 0, c.dv, 10, false);
        run.h().up(offTheLock().x, offTheLock().y);
        ASSERT_EQ(run.c4().currentBlock, key);
        Block* other = run.blockAt(0, 2);
        auto from = run.mark();
        run.dragBlock(*other, 0, -94);
        // One sound is for the key being put down by the new press, the other for the second
        // block's own landing.
        EXPECT_EQ(run.playedSince(from, "Woodstump"), 2) << c.dv;
        EXPECT_EQ(run.blockAt(0, c.row), key) << c.dv;
        // the block below moves up only into a cell the key left free
        EXPECT_EQ(run.blockAt(0, c.row == 1 ? 2 : 1), other) << c.dv;
        expectGridAgrees(run, "after taking another block");
    }
}

TEST(Room10Blocks, ABlockNeverLandsOnATakenCell) {
    Room10Run run;
    run.open(4);
    Block* b = run.blockAt(3, 2);
    run.down4(run.middle(*b));
    // wherever a held block might be, a taken cell sends it back home
    Point over = CloseupRoom10_4::cellPosition(2, 3);
    // Sets the position directly, past the limits a drag would keep, to test the check made at
    // landing by itself.
    b->setPosition(over.x, over.y);
    run.up4(run.middle(*b));
    EXPECT_EQ(run.blockAt(3, 2), b);
    // Row 3, column 2 is the cell the block was held over, and it must still belong to the fixed
    // block.
    EXPECT_EQ(run.c4().grid[3][2], Block::FIXED);
    expectGridAgrees(run, "after the release");
}

TEST(Room10Blocks, TheLayoutStaysWhenTheLockIsLeft) {
    Room10Run run;
    run.open(4);
    run.moveBlock({0, 0, 0, 1});
    run.back();
    run.back();
    run.back();
    run.open(3);
    // The lock is entered again by its button in closeup 3, after being left completely, and must
    // show the key where it was put and not the start layout.
    run.press(*run.c3().puzzleBtn);
    ASSERT_EQ(run.top(), 4);
    EXPECT_EQ(run.blockAt(0, 1)->blockType, Block::KEY);
    expectGridAgrees(run, "on return");
}

}  // namespace room10test
