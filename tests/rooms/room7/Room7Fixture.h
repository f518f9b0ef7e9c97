#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game/RoomFixture.h"
#include "quorvel/Main.h"
#include "quorvel/rooms/Room7.h"
#include "quorvel/rooms/room7/CloseupRoom7_1.h"
#include "quorvel/rooms/room7/CloseupRoom7_2.h"
#include "quorvel/rooms/room7/CloseupRoom7_3.h"
#include "quorvel/rooms/room7/CloseupRoom7_4.h"
#include "quorvel/rooms/room7/KorrinPuzzle.h"
#include "quorvel/rooms/room7/MainBreakersPuzzle.h"
#include "quorvel/ui/Inventory.h"

namespace room7test {

using quorvel::rooms::Room7;
using quorvel::rooms::room7::CloseupRoom7_1;
using quorvel::rooms::room7::CloseupRoom7_2;
using quorvel::rooms::room7::CloseupRoom7_3;
using quorvel::rooms::room7::CloseupRoom7_4;
using quorvel::rooms::room7::KorrinPuzzle;
using quorvel::rooms::room7::MainBreakersPuzzle;
using quorvel::ui::Inventory;

inline const std::vector<int> GRID_SOLUTION = {5, 6, 11, 14, 22, 30, 33};
inline const std::vector<int> BREAKERS_SOLUTION = {1, 2, 3, 4, 7};

// Room 7 entered as chapter 7 with its brief dismissed; room 8 is a fixture scene.
struct Room7Run : fixture::RoomRun {
    fixture::FixtureRooms next{3, {8}};

    explicit Room7Run(int chaptersDone = 6) : RoomRun(7, chaptersDone) {}

    Room7& scene() { return *Room7::_instance; }
    CloseupRoom7_1& c1() { return closeup<CloseupRoom7_1>(1); }
    CloseupRoom7_2& c2() { return closeup<CloseupRoom7_2>(2); }
    CloseupRoom7_3& c3() { return closeup<CloseupRoom7_3>(3); }
    CloseupRoom7_4& c4() { return closeup<CloseupRoom7_4>(4); }
    KorrinPuzzle& grid() { return *c1().squarePzl; }
    MainBreakersPuzzle& breakers() { return *c1().mainBreakPzl; }

    // ---- the grid, from closeup 1
    void openGrid() {
        open(1);
        press(*c1().btn_puzzle1);
    }
    void place(int cell) { press(*grid().cells[cell]); }
    void takeOff(int cell) {
        auto t = grid().transistorOn(cell);
        ASSERT_TRUE(t) << "no transistor on b" << cell;
        press(*t);
    }
    // The grid solved and its pause over: the panel is live and the grid closed.
    void solveGrid() {
        openGrid();
        for (int c : GRID_SOLUTION) place(c);
        h().seconds(0.6);
    }

    // ---- the breaker panel, from closeup 1
    void flip(int k) { press(*breakers().switches[k - 1]); }
    // From the solved grid: the panel opened and solved; the switch-over is 0.5 s away.
    void solveBreakers() {
        press(*c1().btn_puzzle2);
        for (int k : BREAKERS_SOLUTION) flip(k);
    }
    // Backup power from a fresh room, the engine not started yet.
    void switchOver() {
        solveGrid();
        solveBreakers();
        h().seconds(0.6);
    }

    // ---- on from backup power
    // The switch turned, the cabinet opened, the saw taken.
    void takeSaw() {
        open(2);
        press(*c2().power_switch);
        press(*c2().cabinet_closed);
        press(*c2().saw);
        settle();
        back();
    }
    // The pipe cut off the wall with the saw.
    void cutPipe() {
        open(3);
        press(*c3().btn_pipe);
        select("ItemSawRoom7");
        press(*c3().view_pipe_on);
        settle();
        back();
        back();
    }
    // In closeup 4's pipes view: fit what is selected.
    void fit(const std::string& type) {
        select(type);
        press(*c4().btn_onsmoke);
    }
    // From a fresh room: backup power, both brackets put straight into the
    // inventory, the pipe fitted; the pipes view is open.
    void fitPipe() {
        switchOver();
        give("ItemBracket1Room7");
        give("ItemBracket2Room7");
        takeSaw();
        cutPipe();
        open(4);
        press(*c4().btn_pipes);
        fit("ItemPipeRoom7");
    }
    // The power-off sequence run and its backs over.
    void powerOff() {
        fitPipe();
        fit("ItemBracket1Room7");
        fit("ItemBracket2Room7");
        h().seconds(2.6);
    }
    // From power off: the power view open with its cover off.
    void uncover() {
        open(4);
        press(*c4().btn_power);
        press(*c4().cover);
    }

    // The closeup on top of the scene, or nullptr.
    runtime::DisplayObject* openCloseup() {
        runtime::DisplayObject* top = nullptr;
        for (auto& c : scene().children())
            for (auto& v : scene().closeups)
                if (c == v) top = c.get();
        return top;
    }
    bool engineRunning() {
        auto* p = fixture::lastPlay(h(), "CarEngine");
        return p && h().sound().isPlaying(p->handle);
    }
};

}  // namespace room7test
