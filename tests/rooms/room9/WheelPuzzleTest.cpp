/*
 * Plays the sliding block lock of the chest with presses, moves and releases, and checks the grid,
 * the blocks' angles and the wheel after them. Four numbered blocks slide over free cells; a gear
 * swaps which of two wheel tiles is open, and carries and turns a block standing there. The block
 * sprites, blockPositions and the cell map read by at() must agree once a block is let go. The
 * lock opens when the blocks stand in order on the top row at angle 0, after which input is
 * ignored and the chest opens on a delay.
 */
#include <functional>
#include <string>
#include <vector>

#include "Room9Fixture.h"
#include "quorvel/rooms/room9/QuarterTurns.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"

namespace room9test {

using quorvel::rooms::room9::QuarterTurns;

TEST(Room9Wheel, StartsWithTheBlocksOnTheTopRowAndTheTopTileOpen) {
    Room9Run run;
    run.openWheel();
    auto& w = run.wheel();
    // Index k - 1 holds block k, so from left to right the top row reads 1, 4, 2, 3. Blocks 2 and
    // 3 also start turned, by 90 and 180.
    const Cell cells[] = {{0, 0}, {2, 0}, {3, 0}, {1, 0}};
    const int angles[] = {0, 90, 180, 0};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(w.blockPositions[k - 1], cells[k - 1]) << k;
        EXPECT_EQ(w.angleOf(k), angles[k - 1]) << k;
        EXPECT_EQ(w.blocks[k - 1]->rotation(), angles[k - 1]) << k;
        Point p = WheelPuzzle::getTilePosition(cells[k - 1]);
        EXPECT_EQ(w.blocks[k - 1]->x(), p.x) << k;
        EXPECT_EQ(w.blocks[k - 1]->y(), p.y) << k;
    }
    // The wheel has one open end at a time: in state 0 the top tile can be entered and the bottom
    // one counts as wall.
    EXPECT_EQ(w.at(WheelPuzzle::topWheelTile), WheelPuzzle::FREE);
    EXPECT_EQ(w.at(WheelPuzzle::bottomWheelTile), WheelPuzzle::WALL);
    EXPECT_EQ(w.wheelState, 0);
    EXPECT_EQ(w.gear->rotation(), 0);
    EXPECT_TRUE(w.gameAvailable);
    EXPECT_EQ(w.x(), 225);
}

// Each drag from the start, released where the pointer ends.
TEST(Room9Wheel, ABlockSlidesOverFreeCellsOnlyAndSnapsToTheNearest) {
    struct Case {
        const char* what;
        int block;
        double dx, dy;
        Cell at;
    };
    // Cells are 115 units apart across and 113 down. So 56 falls back to row 0, 56.5 is exactly
    // half and goes on to row 1, 170 is past 169.5 and gives row 2, and 600 is cut to 339, three
    // rows.
    const Case cases[] = {
        {"hemmed in by its neighbours", 2, 115, 0, {2, 0}},
        {"hemmed in, pulled away from the grid", 2, 0, -200, {2, 0}},
        {"the grid's corner, walls below", 1, 0, 200, {0, 0}},
        {"down onto the open wheel tile", 4, 0, 113, {1, 1}},
        {"the wall under the wheel tile stops it", 4, 0, 400, {1, 1}},
        {"just short of half a cell", 3, 0, 56, {3, 0}},
        {"exactly half a cell goes on", 3, 0, 56.5, {3, 1}},
        {"past one and a half cells", 3, 0, 170, {3, 2}},
        {"three cells at most, and the grid ends", 3, 0, 600, {3, 3}},
        {"sideways while only down is free", 3, -115, 0, {3, 0}},
    };
    for (const auto& c : cases) {
        Room9Run run;
        run.openWheel();
        run.slide(c.block, c.dx, c.dy);
        auto& w = run.wheel();
        EXPECT_EQ(w.blockPositions[c.block - 1], c.at) << c.what;
        Point p = WheelPuzzle::getTilePosition(c.at);
        EXPECT_EQ(w.blocks[c.block - 1]->x(), p.x) << c.what;
        EXPECT_EQ(w.blocks[c.block - 1]->y(), p.y) << c.what;
        EXPECT_EQ(w.at(c.at), c.block) << c.what;
        EXPECT_EQ(w.currentBlockId, 0) << c.what;
        bool onWheel = c.at == WheelPuzzle::topWheelTile;
        EXPECT_EQ(w.blockInWheel, onWheel ? c.block : 0) << c.what;
        // the cell it left is free again
        const Cell starts[] = {{0, 0}, {2, 0}, {3, 0}, {1, 0}};
        // A block that did not leave still fills its own start cell, so the check is skipped for
        // it.
        if (!(starts[c.block - 1] == c.at)) {
            EXPECT_EQ(w.at(starts[c.block - 1]), WheelPuzzle::FREE) << c.what;
        }
        EXPECT_TRUE(w.gameAvailable) << c.what;
    }
}

// Block 3 on (3, 0) with (2, 0) free to its left and column 3 free below, held
// while the pointer makes these moves (scene units from the press).
TEST(Room9Wheel, TheFirstClearMoveDecidesTheAxis) {
    struct Case {
        const char* what;
        std::vector<Point> moves;
        double dx, dy;  // where the block stands, from its cell
    };
    // Points count from the press, not from the move before: in {-20, 0}, {-20, 60} the second
    // asks for 60 down, which is dropped because the axis is already sideways. {30, 5} picks
    // sideways too, and with column 3 the last one the block stays put.
    const Case cases[] = {
        {"small moves add up; a tie goes vertical", {{1, 1}, {2, 2}}, 0, 2},
        {"small moves add up to a sideways one", {{-1, 0.5}, {-3, 1}}, -3, 0},
        {"diagonal, the larger part sideways", {{-20, 12}}, -20, 0},
        {"diagonal, the larger part down", {{-12, 20}}, 0, 20},
        {"once sideways, moves down are not followed", {{-20, 0}, {-20, 60}}, -20, 0},
        {"clamped at the grid's edge", {{30, 5}}, 0, 0},
        {"at most the free cells, here one to the left", {{-300, 0}}, -115, 0},
    };
    for (const auto& c : cases) {
        Room9Run run;
        run.openWheel();
        // clear (2, 0): block 4 rides the wheel away, block 2 moves left
        run.slideTo(4, {1, 1});
        // The turn takes block 4 down with the wheel; (1, 0) became free when it slid off the top
        // row, and block 2 moving there clears (2, 0).
        run.gear();
        run.slideTo(2, {1, 0});
        Point from = run.blockAt(3);
        run.downAt(from.x, from.y);
        for (auto& m : c.moves) run.moveAt(from.x + m.x, from.y + m.y);
        // Read while the button is still down, since a release would snap the block to a cell and
        // hide the offset.
        Point now = run.blockAt(3);
        EXPECT_DOUBLE_EQ(now.x - from.x, c.dx) << c.what;
        EXPECT_DOUBLE_EQ(now.y - from.y, c.dy) << c.what;
        run.upAt(from.x, from.y);
    }
}

TEST(Room9Wheel, ABlockThatCanMoveOneWayFollowsThatAxisFromThePress) {
    Room9Run run;
    run.openWheel();
    Point from = run.blockAt(3);  // only down is free
    run.downAt(from.x, from.y);
    // 30 across against 1 down would pick sideways if both were open. With one free direction the
    // axis is set already, so the block follows the 1.
    run.moveAt(from.x + 30, from.y + 1);
    EXPECT_DOUBLE_EQ(run.blockAt(3).x, from.x);
    EXPECT_DOUBLE_EQ(run.blockAt(3).y, from.y + 1);
    EXPECT_EQ(run.wheel().direction, WheelPuzzle::VERTICAL);
    run.upAt(from.x, from.y + 1);
}

// Moves and the release are followed on the whole stage.
TEST(Room9Wheel, ADragEndsWhereverThePointerLetsGo) {
    struct Case {
        const char* what;
        std::function<void(Room9Run&)> letGo;
    };
    const Case cases[] = {
        {"released over the inventory column",
         [](Room9Run& r) {
             auto at = Inventory::_instance->localToGlobal({910, 400});
             r.h().up(at.x, at.y);
         }},
        {"released at the screen's corner", [](Room9Run& r) { r.h().up(5, 715); }},
        {"the pointer leaves the screen", [](Room9Run& r) { r.h().stage().pointerLeave(); }},
    };
    for (const auto& c : cases) {
        Room9Run run;
        run.openWheel();
        Point from = run.blockAt(3);
        run.downAt(from.x, from.y);
        // followed over the inventory column too, far off the lock
        auto over = Inventory::_instance->localToGlobal({910, 300});
        // The x lies far to the right, but the block can only move down, so it follows y alone:
        // 226 is two rows of 113.
        run.h().move(over.x, run.stageAt(from.x, from.y + 226).y);
        EXPECT_DOUBLE_EQ(run.blockAt(3).y, from.y + 226) << c.what;
        c.letGo(run);
        auto& w = run.wheel();
        // The last move decides the cell, row 2, wherever the release happens.
        EXPECT_EQ(w.blockPositions[2], (Cell{3, 2})) << c.what;
        EXPECT_FALSE(w.dragging) << c.what;
        // nothing follows the pointer any more
        run.moveAt(from.x, from.y);
        EXPECT_EQ(w.blocks[2]->y(), WheelPuzzle::getTilePosition({3, 2}).y) << c.what;
    }
}

TEST(Room9Wheel, APressOnABlockGoesNoFurther) {
    Room9Run run;
    run.openWheel();
    int heard = 0;
    auto& c1 = run.c1();
    c1.addEventListener(runtime::MouseEvent::MOUSE_DOWN, [&](runtime::Event*) { ++heard; }, &c1);
    run.downOn(*run.wheel().blocks[3]);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(run.wheel().currentBlockId, 4);
    run.h().up(0, 0);
    // a press on a wall beside the blocks reaches the closeup
    Point wall = run.wheel().localTo(&run.room(), WheelPuzzle::getTilePosition({0, 3}));
    run.downAt(wall.x, wall.y);
    EXPECT_EQ(heard, 1);
    run.h().up(0, 0);
}

TEST(Room9Wheel, TheGearSwapsTheOpenTileOrCarriesTheBlockOnIt) {
    Room9Run run;
    run.openWheel();
    auto& w = run.wheel();
    const Cell top = WheelPuzzle::topWheelTile, bottom = WheelPuzzle::bottomWheelTile;

    // empty wheel: only the open tile changes
    auto from = run.mark();
    run.gear();
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"MetalRotate"});
    EXPECT_EQ(w.wheelState, 1);
    EXPECT_EQ(w.gear->rotation(), 90);
    EXPECT_EQ(w.at(top), WheelPuzzle::WALL);
    EXPECT_EQ(w.at(bottom), WheelPuzzle::FREE);
    // the closed top tile stops block 4
    run.slideTo(4, top);
    EXPECT_EQ(w.blockPositions[3], (Cell{1, 0}));
    run.gear();
    EXPECT_EQ(w.wheelState, 0);
    EXPECT_EQ(w.gear->rotation(), 0);
    EXPECT_EQ(w.at(top), WheelPuzzle::FREE);
    EXPECT_EQ(w.at(bottom), WheelPuzzle::WALL);

    // with a block: down turns it +90, up -90; two taps bring it back
    run.slideTo(4, top);
    run.gear();
    EXPECT_EQ(w.blockPositions[3], bottom);
    EXPECT_EQ(w.angleOf(4), 90);
    EXPECT_EQ(w.blockInWheel, 4);
    EXPECT_EQ(w.at(bottom), 4);
    // The tile the block left turns into wall rather than free, as the opening moved down with the
    // wheel.
    EXPECT_EQ(w.at(top), WheelPuzzle::WALL);
    Point p = WheelPuzzle::getTilePosition(bottom);
    EXPECT_EQ(w.blocks[3]->x(), p.x);
    EXPECT_EQ(w.blocks[3]->y(), p.y);
    // The way up takes the turn back, 90 - 90 = 0. A block keeps a quarter turn when it leaves the
    // wheel at the other end from where it came on, which is how blocks 2 and 3 can be righted.
    run.gear();
    EXPECT_EQ(w.blockPositions[3], top);
    EXPECT_EQ(w.angleOf(4), 0);
    EXPECT_EQ(w.at(bottom), WheelPuzzle::WALL);

    // lifting the block off the wheel empties it
    run.slideTo(4, {1, 0});
    EXPECT_EQ(w.blockInWheel, 0);
    EXPECT_EQ(w.at(top), WheelPuzzle::FREE);
}

TEST(Room9Wheel, QuarterTurnsReadBackAboveMinus180UpTo180) {
    struct Case {
        double start;
        int turns, degrees;
    };
    // 180 + 90 = 270 reads as -90, -90 - 90 = -180 reads as 180, and 90 + 270 = 360 reads as 0.
    // The cases with 0 turns show that a start angle is brought into range too.
    const Case cases[] = {
        {180, 1, -90}, {-90, -1, 180}, {90, -1, 0}, {0, -1, -90}, {180, 4, 180}, {-180, 0, 180}, {270, 0, -90},
        {90, 3, 0},
    };
    for (const auto& c : cases) {
        auto q = QuarterTurns::of(c.start);
        q.turn(c.turns);
        EXPECT_EQ(q.degrees(), c.degrees) << c.start << " turned " << c.turns;
    }
}

TEST(Room9Wheel, OpensOnTheLastMoveOfTheShortestRoad) {
    Room9Run run;
    run.openWheel();
    auto& w = run.wheel();
    const auto& road = wheelRoad();
    ASSERT_EQ(road.size(), 28u);
    for (size_t i = 0; i + 1 < road.size(); ++i) {
        run.play(road[i]);
        ASSERT_TRUE(w.gameAvailable) << "solved early, at move " << i + 1;
        ASSERT_EQ(w.currentBlockId, 0) << "move " << i + 1;
    }
    auto from = run.mark();
    run.play(road.back());
    EXPECT_FALSE(w.gameAvailable);
    // One sound alone: a gear turn would add MetalRotate, so the road ends on a slide.
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"LeverPulled"});
    for (int k = 1; k <= 4; ++k) {
        // Solved means blocks 1 to 4 from left to right on the top row, upright; block 4 stands in
        // column 3.
        EXPECT_EQ(w.blockPositions[k - 1], (Cell{k - 1, 0})) << k;
        EXPECT_EQ(w.angleOf(k), 0) << k;
    }

    // dead from now on: a block does not move, the wheel does not turn
    run.slide(4, 0, 113);
    EXPECT_EQ(w.blockPositions[3], (Cell{3, 0}));
    EXPECT_EQ(w.currentBlockId, 0);
    from = run.mark();
    run.gear();
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_EQ(w.wheelState, 0);

    // the chest opens half a second later, and the lock leaves it
    run.h().seconds(0.4);
    // 0.4 seconds is before the half second is up and 0.4 + 0.2 = 0.6 is past it, so the two
    // checks fence the delay.
    EXPECT_FALSE(run.c1().chest_open->visible());
    from = run.mark();
    run.h().seconds(0.2);
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Click", "DoorCreak"}));
    EXPECT_TRUE(run.c1().chest_open->visible());
    EXPECT_TRUE(run.scene().chest_open->visible());
    EXPECT_TRUE(run.c1().crawbar->visible());
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(w.parent(), nullptr);
    // and cannot be opened again
    from = run.mark();
    run.tap(*run.c1().unlock_puzzle_btn);
    EXPECT_EQ(w.parent(), nullptr);
    EXPECT_TRUE(run.soundsSince(from).empty());
}

// Each opening puts the lock on top of the closeup again, once.
TEST(Room9Wheel, ReopeningMovesTheLockToTheTopWithoutCopies) {
    Room9Run run;
    auto& c1 = run.c1();
    EXPECT_EQ(c1.wheelPuzzle->parent(), nullptr);
    for (int i = 0; i < 3; ++i) {
        run.open(1);
        run.tap(*c1.unlock_puzzle_btn);
        run.back();
        // something else laid on top meanwhile
        c1.addChild(std::make_shared<runtime::Sprite>());
        ASSERT_TRUE(run.tap(*c1.unlock_puzzle_btn)) << i;
        EXPECT_EQ(c1.getChildAt(c1.numChildren() - 1), c1.wheelPuzzle.get()) << i;
        int copies = 0;
        for (auto& ch : c1.children()) copies += ch->name() == "wheelPuzzle";
        EXPECT_EQ(copies, 1) << i;
        EXPECT_TRUE(c1.wheelPuzzle->visible()) << i;
        EXPECT_EQ(c1.wheelPuzzle->x(), 225) << i;
        // The first back closes the lock, the second the closeup, so the next pass starts from the
        // room.
        run.back();
        run.back();
    }
    // its listeners were wired once: one tap, one turn, one sound
    run.openWheel();
    auto from = run.mark();
    run.gear();
    EXPECT_EQ(run.playedSince(from, "MetalRotate"), 1);
    // A second listener would turn the wheel twice and leave state 0 again, so this catches it
    // even without the sound.
    EXPECT_EQ(run.wheel().wheelState, 1);
    // the blocks are where they were left
    run.slideTo(3, {3, 2});
    run.back();
    run.tap(*c1.unlock_puzzle_btn);
    EXPECT_EQ(run.wheel().blockPositions[2], (Cell{3, 2}));
}

}  // namespace room9test
