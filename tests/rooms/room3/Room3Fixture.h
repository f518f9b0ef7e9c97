#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/RoomFixture.h"
#include "quorvel/Main.h"
#include "quorvel/rooms/Room3.h"
#include "quorvel/rooms/room3/CloseupRoom3_1.h"
#include "quorvel/rooms/room3/CloseupRoom3_2.h"
#include "quorvel/rooms/room3/CloseupRoom3_3.h"
#include "quorvel/rooms/room3/CloseupRoom3_4.h"
#include "quorvel/rooms/room3/SafeLockPuzzle.h"
#include "quorvel/ui/Inventory.h"
#include "quorvel/ui/InventoryItem.h"

namespace room3test {

using quorvel::ui::Inventory;
using quorvel::rooms::room3::CloseupRoom3_1;
using quorvel::rooms::room3::CloseupRoom3_2;
using quorvel::rooms::room3::CloseupRoom3_4;
using quorvel::rooms::room3::SafeLockPuzzle;

// Room 3 entered as a chapter choice with its brief dismissed; room 4 is a fixture scene.
struct Room3Run : fixture::RoomRun {
    fixture::FixtureRooms next{3, {4}};

    explicit Room3Run(int chaptersDone = 2) : RoomRun(3, chaptersDone) {}

    quorvel::rooms::Room3& scene() { return *quorvel::rooms::Room3::_instance; }
    CloseupRoom3_1& c1() { return closeup<CloseupRoom3_1>(1); }
    CloseupRoom3_2& c2() { return closeup<CloseupRoom3_2>(2); }
    CloseupRoom3_4& c4() { return closeup<CloseupRoom3_4>(4); }
    SafeLockPuzzle& lock() { return *c2().safeLockPuzzle; }
    runtime::MovieClip& tile(int k) { return *c2().tiles[k - 1]; }

    // Taps that put each tile on its goal from the start.
    static constexpr std::array<int, 6> FEWEST_TAPS{1, 0, 2, 1, 1, 0};

    // Closeup 2 with the painting up close.
    void openPainting() {
        open(2);
        press(*c2().btn_safe);
    }
    void tapTile(int k, int times = 1) {
        for (int i = 0; i < times; ++i) press(tile(k));
    }
    void tapTiles(const std::array<int, 6>& taps) {
        for (int k = 1; k <= 6; ++k) tapTile(k, taps[k - 1]);
    }
    // On to the safe lock: the tiles solved, the painting opened, the lock shown.
    void reachLock() {
        openPainting();
        tapTiles(FEWEST_TAPS);
        h().seconds(0.6);
        press(*c2().safe_btn);
    }
    void turn(int numberTaps, int letterTaps) {
        for (int i = 0; i < numberTaps; ++i) press(*lock().btn1);
        for (int i = 0; i < letterTaps; ++i) press(*lock().btn2);
    }
    // The lock solved and the safe open on the envelope.
    void openSafe() {
        reachLock();
        turn(4, 6);
        h().seconds(0.6);
    }
};

}  // namespace room3test
