#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/RoomFixture.h"
#include "quorvel/Main.h"
#include "quorvel/rooms/Room8.h"
#include "quorvel/rooms/room8/CloseupRoom8_1.h"
#include "quorvel/rooms/room8/CloseupRoom8_2.h"
#include "quorvel/rooms/room8/CloseupRoom8_3.h"
#include "quorvel/rooms/room8/CloseupRoom8_4.h"
#include "quorvel/ui/Inventory.h"
#include "quorvel/ui/InventoryItem.h"

namespace room8test {

using quorvel::rooms::room8::CloseupRoom8_1;
using quorvel::rooms::room8::CloseupRoom8_2;
using quorvel::rooms::room8::CloseupRoom8_3;
using quorvel::rooms::room8::CloseupRoom8_4;
using quorvel::ui::Inventory;

// Room 8 entered as a chapter choice with its brief dismissed; room 9 is a fixture scene.
struct Room8Run : fixture::RoomRun {
    fixture::FixtureRooms next{3, {9}};

    explicit Room8Run(int chaptersDone = 7, backend::HeadlessOptions opts = {}) : RoomRun(8, chaptersDone, opts) {}

    quorvel::rooms::Room8& scene() { return *quorvel::rooms::Room8::_instance; }
    CloseupRoom8_1& c1() { return closeup<CloseupRoom8_1>(1); }
    CloseupRoom8_2& c2() { return closeup<CloseupRoom8_2>(2); }
    CloseupRoom8_3& c3() { return closeup<CloseupRoom8_3>(3); }
    CloseupRoom8_4& c4() { return closeup<CloseupRoom8_4>(4); }
    runtime::MovieClip& card(int k) { return *c1().cards[k - 1]; }
    runtime::DisplayObject& stopBtn(int k) { return *c1().stopBtns[k - 1]; }
    runtime::MovieClip& clip(int k) { return *c1().clips[k - 1]; }

    // the board's six pairs, in card order
    static constexpr std::array<std::pair<int, int>, 6> PAIRS{{{1, 7}, {2, 4}, {3, 8}, {5, 10}, {6, 9}, {11, 12}}};

    // An item put straight into the inventory and selected.
    void hold(const std::string& type) {
        if (!has(type)) give(type);
        if (Inventory::getSelectedType() != type) select(type);
    }

    // ---- the notes board
    void openBoard() {
        open(1);
        press(*c1().btn_activate_puzzle);
    }
    void turn(int k) { press(card(k)); }
    // The first n pairs turned up, each given its pause.
    void turnPairs(size_t n) {
        for (size_t i = 0; i < n && i < PAIRS.size(); ++i) {
            turn(PAIRS[i].first);
            turn(PAIRS[i].second);
            h().seconds(0.4);
        }
    }
    // Every pair turned up, and the key part shown 0.7 s after the last.
    void solveBoard() {
        turnPairs(PAIRS.size());
        h().seconds(0.4);
    }

    // ---- the piano
    void openPiano() {
        open(1);
        press(*c1().piano_btn);
    }
    void unlockCover() {
        hold("ItemKey_gluedRoom8");
        press(*c1().view_piano_btn);
    }
    void cutPaper() {
        hold("ItemKnifeRoom8");
        press(*c1().view_piano_btn);
    }
    // The piano open with its cover unlocked and its paper cut: the stops show.
    void reachStops() {
        openPiano();
        unlockCover();
        cutPaper();
    }
    // Stop k tapped with its clip standing on frame f.
    void stopOn(int k, int f) {
        clip(k).gotoAndStop(f);
        press(stopBtn(k));
    }
    // Stop k tapped inside its first window.
    void hit(int k) { stopOn(k, CloseupRoom8_1::STOP_WINDOWS[k - 1][0].first); }
    void solveStops() {
        for (int k = 1; k <= CloseupRoom8_1::STOPS; ++k) hit(k);
    }
    // The piano left by the back step and opened again, its cover lifted.
    void reopenPiano() {
        back();
        press(*c1().piano_btn);
        press(*c1().view_piano_btn);
    }
    // From the start to the object button: the knife held, the stops solved.
    void reachObject() {
        reachStops();
        solveStops();
    }
};

}  // namespace room8test
