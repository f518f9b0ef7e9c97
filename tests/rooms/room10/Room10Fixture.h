#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/RoomFixture.h"
#include "quorvel/Main.h"
#include "quorvel/rooms/Room10.h"
#include "quorvel/rooms/room10/Block.h"
#include "quorvel/rooms/room10/BoxCirclesPuzzle.h"
#include "quorvel/rooms/room10/CloseupRoom10_1.h"
#include "quorvel/rooms/room10/CloseupRoom10_10.h"
#include "quorvel/rooms/room10/CloseupRoom10_2.h"
#include "quorvel/rooms/room10/CloseupRoom10_3.h"
#include "quorvel/rooms/room10/CloseupRoom10_4.h"
#include "quorvel/rooms/room10/CloseupRoom10_5.h"
#include "quorvel/rooms/room10/CloseupRoom10_6.h"
#include "quorvel/rooms/room10/CloseupRoom10_7.h"
#include "quorvel/rooms/room10/CloseupRoom10_8.h"
#include "quorvel/rooms/room10/CloseupRoom10_9.h"
#include "quorvel/ui/Inventory.h"

namespace room10test {

using quorvel::rooms::Room10;
using quorvel::rooms::room10::Block;
using quorvel::rooms::room10::CloseupRoom10_4;
using quorvel::ui::Inventory;
using runtime::Point;
// Views of any kind, for checks over several at once.
using Views = std::vector<runtime::DisplayObject*>;

// One block moved one cell: from (column, row) to (toColumn, toRow).
struct BlockMove {
    int column, row, toColumn, toRow;
};

// The fewest moves that bring the key block from its start to its goal.
inline const std::vector<BlockMove>& keyRoad() {
    static const std::vector<BlockMove> road = {
        {0, 0, 0, 1}, {2, 1, 2, 0}, {2, 2, 2, 1}, {1, 2, 2, 2}, {0, 2, 1, 2}, {0, 1, 0, 2}, {3, 2, 3, 3}, {2, 2, 3, 2},
        {1, 2, 2, 2}, {0, 2, 1, 2}, {0, 3, 0, 2}, {0, 2, 0, 1}, {0, 1, 0, 0}, {1, 3, 0, 3}, {1, 2, 1, 3}, {2, 2, 1, 2},
        {2, 1, 2, 2}, {1, 2, 0, 2}, {0, 2, 0, 1}, {2, 2, 1, 2}, {1, 2, 0, 2}, {1, 3, 1, 2}, {1, 2, 2, 2}, {2, 2, 2, 1},
        {3, 2, 2, 2}, {2, 2, 1, 2}, {2, 1, 2, 2}, {3, 1, 2, 1}, {3, 3, 3, 2}, {3, 2, 3, 1}, {2, 2, 3, 2}, {3, 2, 3, 3}};
    return road;
}

// Room 10 entered as chapter 10 with its brief dismissed; room 11 is a fixture scene.
struct Room10Run : fixture::RoomRun {
    fixture::FixtureRooms next{3, {11}};

    explicit Room10Run(int chaptersDone = 9) : RoomRun(10, chaptersDone) {}

    Room10& scene() { return *Room10::_instance; }
    quorvel::rooms::room10::CloseupRoom10_1& c1() { return closeup<quorvel::rooms::room10::CloseupRoom10_1>(1); }
    quorvel::rooms::room10::CloseupRoom10_2& c2() { return closeup<quorvel::rooms::room10::CloseupRoom10_2>(2); }
    quorvel::rooms::room10::CloseupRoom10_3& c3() { return closeup<quorvel::rooms::room10::CloseupRoom10_3>(3); }
    CloseupRoom10_4& c4() { return closeup<CloseupRoom10_4>(4); }
    quorvel::rooms::room10::CloseupRoom10_5& c5() { return closeup<quorvel::rooms::room10::CloseupRoom10_5>(5); }
    quorvel::rooms::room10::CloseupRoom10_6& c6() { return closeup<quorvel::rooms::room10::CloseupRoom10_6>(6); }
    quorvel::rooms::room10::CloseupRoom10_7& c7() { return closeup<quorvel::rooms::room10::CloseupRoom10_7>(7); }
    quorvel::rooms::room10::CloseupRoom10_8& c8() { return closeup<quorvel::rooms::room10::CloseupRoom10_8>(8); }
    quorvel::rooms::room10::CloseupRoom10_9& c9() { return closeup<quorvel::rooms::room10::CloseupRoom10_9>(9); }
    quorvel::rooms::room10::CloseupRoom10_10& c10() { return closeup<quorvel::rooms::room10::CloseupRoom10_10>(10); }
    quorvel::rooms::room10::BoxCirclesPuzzle& dials() { return *c6().puzzle; }

    // The closeups in the scene, bottom first, by number.
    std::vector<int> shown() {
        std::vector<int> v;
        for (auto& c : scene().children())
            for (int k = 1; k <= 10; ++k)
                if (c == scene().closeups[k - 1]) v.push_back(k);
        return v;
    }
    int top() { return shown().empty() ? 0 : shown().back(); }

    // ---- sliding blocks, in closeup 4's coordinates
    Point stage4(Point p) { return c4().localToGlobal(p); }
    void down4(Point p) { auto s = stage4(p); h().down(s.x, s.y); }
    void move4(Point p) { auto s = stage4(p); h().move(s.x, s.y); }
    void up4(Point p) { auto s = stage4(p); h().up(s.x, s.y); }
    // A grid-frame offset in closeup 4's coordinates.
    static Point onScreen(double du, double dv) {
        double c = std::cos(CloseupRoom10_4::fieldAngle), s = std::sin(CloseupRoom10_4::fieldAngle);
        return {du * c - dv * s, du * s + dv * c};
    }
    Block* blockAt(int column, int row) {
        for (auto& b : c4().blocks)
            if (b->tile && b->tile->x == column && b->tile->y == row) return b.get();
        return nullptr;
    }
    Point middle(Block& b) {
        auto r = b.getBounds(&c4());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // The block's place in the grid frame.
    Point gridPlace(Block& b) { return CloseupRoom10_4::toGrid({b.x(), b.y()}); }
    // Presses the block and moves the pointer (du, dv) grid units in `moves` equal
    // moves; released there unless `release` is false.
    void dragBlock(Block& b, double du, double dv, int moves = 10, bool release = true) {
        Point p = middle(b), d = onScreen(du, dv);
        down4(p);
        for (int i = 1; i <= moves; ++i) move4({p.x + d.x * i / moves, p.y + d.y * i / moves});
        if (release) up4({p.x + d.x, p.y + d.y});
    }
    void moveBlock(const BlockMove& m) {
        Block* b = blockAt(m.column, m.row);
        ASSERT_NE(b, nullptr) << "no block on " << m.column << "," << m.row;
        dragBlock(*b, (m.toColumn - m.column) * 94.0, (m.toRow - m.row) * 94.0);
    }
    // Closeup 4 opened from the scene, and every move of the key's road but the
    // last `leftOut`.
    void slideKey(size_t leftOut = 0) {
        open(4);
        auto& road = keyRoad();
        for (size_t i = 0; i + leftOut < road.size(); ++i) moveBlock(road[i]);
    }

    // ---- the other locks, played through the stage
    void turnDials(int b2, int b3, int b4) {
        for (int i = 0; i < b2; ++i) press(*dials().b2);
        for (int i = 0; i < b3; ++i) press(*dials().b3);
        for (int i = 0; i < b4; ++i) press(*dials().b4);
    }
    // The slots filled from talismans put straight into the inventory; the
    // machine opens 1 s later.
    void fillSlots() {
        open(9);
        for (int n = 1; n <= 3; ++n) {
            give("ItemTalisman" + std::to_string(n) + "Room10");
            select("ItemTalisman" + std::to_string(n) + "Room10");
            press(*c9().talisman[n - 1]);
        }
    }
    // On from the open machine: the lever set and pulled.
    void pullLever() {
        give("ItemLeverRoom10");
        select("ItemLeverRoom10");
        press(*c2().leverBtn);
        press(*c2().leverBtn);
    }
    void pressMarks(const std::vector<int>& marks) {
        for (int k : marks) press(*c8().mark[k - 1]);
    }
    static inline const std::vector<int> ORDER = {6, 2, 7, 4, 5, 1, 3, 8};
    // The handle solved from the scene's hot spot, and the second after it.
    void solveHandle() {
        open(8);
        pressMarks(ORDER);
        h().seconds(1.05);
    }
};

}  // namespace room10test
