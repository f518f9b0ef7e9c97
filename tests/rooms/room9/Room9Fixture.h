#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/RoomFixture.h"
#include "quorvel/Main.h"
#include "quorvel/rooms/Room9.h"
#include "quorvel/rooms/room9/CloseupRoom9_1.h"
#include "quorvel/rooms/room9/CloseupRoom9_2.h"
#include "quorvel/rooms/room9/CloseupRoom9_3.h"
#include "quorvel/rooms/room9/CloseupRoom9_4.h"
#include "quorvel/rooms/room9/CloseupRoom9_5.h"
#include "quorvel/rooms/room9/CloseupRoom9_6.h"
#include "quorvel/rooms/room9/ValvePuzzle.h"
#include "quorvel/rooms/room9/WheelPuzzle.h"
#include "quorvel/ui/Inventory.h"

namespace room9test {

using quorvel::rooms::Room9;
using quorvel::rooms::room9::CloseupRoom9_1;
using quorvel::rooms::room9::CloseupRoom9_2;
using quorvel::rooms::room9::CloseupRoom9_3;
using quorvel::rooms::room9::CloseupRoom9_4;
using quorvel::rooms::room9::CloseupRoom9_5;
using quorvel::rooms::room9::CloseupRoom9_6;
using quorvel::rooms::room9::ValvePuzzle;
using quorvel::rooms::room9::WheelPuzzle;
using quorvel::ui::Inventory;
using runtime::Point;
using Cell = WheelPuzzle::Cell;

// One move of the wheel lock: a block slid to a cell, or (block 0) a tap on the wheel.
struct WheelMove {
    int block;
    Cell to;
};
constexpr WheelMove GEAR{0, {}};

// The shortest road from the start with block 1 upright: 28 moves.
inline const std::vector<WheelMove>& wheelRoad() {
    static const std::vector<WheelMove> road = {
        {4, {1, 1}}, GEAR,        {4, {3, 2}}, {4, {3, 3}}, {3, {3, 2}}, {2, {3, 0}}, {3, {2, 2}},
        {4, {3, 2}}, GEAR,        {3, {1, 0}}, GEAR,        {4, {2, 2}}, {2, {3, 3}}, {3, {3, 0}},
        {3, {3, 2}}, GEAR,        {4, {1, 0}}, {4, {3, 0}}, GEAR,        {3, {2, 2}}, {2, {3, 2}},
        GEAR,        {3, {1, 0}}, {3, {2, 0}}, GEAR,        {2, {2, 2}}, GEAR,        {2, {1, 0}}};
    return road;
}

// Room 9 entered as chapter 9 with its brief dismissed; room 10 is a fixture scene.
struct Room9Run : fixture::RoomRun {
    fixture::FixtureRooms next{3, {10}};

    explicit Room9Run(int chaptersDone = 8) : RoomRun(9, chaptersDone) {}

    Room9& scene() { return *Room9::_instance; }
    CloseupRoom9_1& c1() { return closeup<CloseupRoom9_1>(1); }
    CloseupRoom9_2& c2() { return closeup<CloseupRoom9_2>(2); }
    CloseupRoom9_3& c3() { return closeup<CloseupRoom9_3>(3); }
    CloseupRoom9_4& c4() { return closeup<CloseupRoom9_4>(4); }
    CloseupRoom9_5& c5() { return closeup<CloseupRoom9_5>(5); }
    CloseupRoom9_6& c6() { return closeup<CloseupRoom9_6>(6); }
    WheelPuzzle& wheel() { return *c1().wheelPuzzle; }
    ValvePuzzle& board() { return *c4().valvePuzzle; }

    // ---- the wheel lock, opened in closeup 1
    void openWheel() {
        open(1);
        tap(*c1().unlock_puzzle_btn);
    }
    // Block k's place in the scene's space.
    Point blockAt(int k) {
        auto& b = *wheel().blocks[k - 1];
        return b.parent()->localTo(&room(), {b.x(), b.y()});
    }
    // Pressed at its middle, moved in one step by (dx, dy) scene units, released there.
    void slide(int k, double dx, double dy) { dragBy(*wheel().blocks[k - 1], dx, dy); }
    void slideTo(int k, Cell to) {
        Cell from = wheel().blockPositions[k - 1];
        slide(k, WheelPuzzle::gridSize.x * (to.column - from.column), WheelPuzzle::gridSize.y * (to.row - from.row));
    }
    void gear() { ASSERT_TRUE(tap(*wheel().gear)) << "the wheel cannot be reached"; }
    void play(const WheelMove& m) {
        if (m.block) slideTo(m.block, m.to);
        else gear();
    }
    // The whole road, the 0.5 s pause and the chest open.
    void solveWheel() {
        openWheel();
        for (auto& m : wheelRoad()) play(m);
        h().seconds(0.6);
    }

    // ---- the road up to the valves
    void takeValves() {
        open(2);
        give("crawbar");
        select("crawbar");
        tap(*c2().vent_door);
        tap(*c2().vent_closeup_btn);
        tap(*c2().vent_element1);
        tap(*c2().vent_element2);
        settle();
        back();
        back();
    }
    // Closeup 4 open with the board shown and both valves in it.
    void setValves() {
        takeValves();
        open(4);
        tap(*c4().puzzle_btn);
        select("ItemValve1Room9");
        tap(*board().btn_v1);
        select("ItemValve2Room9");
        tap(*board().btn_v2);
    }
    // The taps that bring the art's start angles to the goal.
    void turnValves() {
        for (int k : {1, 2, 2, 3, 4, 4}) tap(*board().valves[k - 1]);
    }
    // The lock view open and the key in it.
    void insertKey() {
        give("key_room9");
        tap(*c4().lock_btn);
        select("key_room9");
        tap(*c4().key_btn);
    }
    // Closeup 4 with the cage open and the sword view up.
    void openCage() {
        setValves();
        turnValves();
        back();
        insertKey();
        h().frames(1);
    }
};

}  // namespace room9test
