#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/RoomFixture.h"
#include "quorvel/rooms/Room2.h"
#include "quorvel/rooms/room2/CloseupRoom2_1.h"
#include "quorvel/rooms/room2/CloseupRoom2_2.h"
#include "quorvel/rooms/room2/CloseupRoom2_3.h"
#include "quorvel/rooms/room2/CloseupRoom2_4.h"
#include "quorvel/rooms/room2/CloseupRoom2_5.h"
#include "quorvel/rooms/room2/GemPuzzle.h"
#include "quorvel/ui/Inventory.h"

namespace room2test {

using quorvel::rooms::Room2;
using quorvel::rooms::room2::GemPuzzle;
using quorvel::ui::Inventory;

// Room 2 entered as a chapter choice with one chapter done and its brief
// dismissed; room 3 is a fixture scene.
struct Room2Run : fixture::RoomRun {
    fixture::FixtureRooms next{3, {3}};

    explicit Room2Run(int chaptersDone = 1, backend::HeadlessOptions opts = {}) : RoomRun(2, chaptersDone, opts) {}

    Room2& scene() { return *Room2::_instance; }
    quorvel::rooms::room2::CloseupRoom2_1& c1() { return closeup<quorvel::rooms::room2::CloseupRoom2_1>(1); }
    quorvel::rooms::room2::CloseupRoom2_2& c2() { return closeup<quorvel::rooms::room2::CloseupRoom2_2>(2); }
    quorvel::rooms::room2::CloseupRoom2_3& c3() { return closeup<quorvel::rooms::room2::CloseupRoom2_3>(3); }
    quorvel::rooms::room2::CloseupRoom2_4& c4() { return closeup<quorvel::rooms::room2::CloseupRoom2_4>(4); }
    quorvel::rooms::room2::CloseupRoom2_5& c5() { return closeup<quorvel::rooms::room2::CloseupRoom2_5>(5); }

    // Closeup 1 open with the colour lock shown, made by its first tap.
    GemPuzzle& openLock() {
        open(1);
        EXPECT_TRUE(tap(*c1().btn_gem));
        return *c1().gemPuzzle;
    }
    // Taps colour button k (1 to 4) through the stage.
    void tapColor(int k) { EXPECT_TRUE(tap(*c1().gemPuzzle->buttons[k - 1])) << "c" << k; }
    // The fewest taps from the start colours to blue, green, pink, red.
    void solveLock() {
        for (int k : {1, 1, 2, 2, 3, 3, 3, 3, 4}) tapColor(k);
    }
    // The lock solved and its lid gone: the gem waits to be taken.
    GemPuzzle& openGemBox() {
        auto& lock = openLock();
        solveLock();
        h().seconds(0.55);
        return lock;
    }
};

}  // namespace room2test
