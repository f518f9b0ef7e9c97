#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/RoomFixture.h"
#include "quorvel/Main.h"
#include "quorvel/rooms/Room15.h"
#include "quorvel/rooms/room15/CloseupRoom15_1.h"
#include "quorvel/rooms/room15/CloseupRoom15_2.h"
#include "quorvel/rooms/room15/CloseupRoom15_3.h"
#include "quorvel/rooms/room15/CloseupRoom15_4.h"
#include "quorvel/rooms/room15/CloseupRoom15_5.h"
#include "quorvel/rooms/room15/PuzzleColors.h"
#include "quorvel/ui/Inventory.h"
#include "quorvel/ui/InventoryItem.h"

namespace room15test {

using quorvel::rooms::room15::CloseupRoom15_1;
using quorvel::rooms::room15::CloseupRoom15_2;
using quorvel::rooms::room15::CloseupRoom15_3;
using quorvel::rooms::room15::CloseupRoom15_4;
using quorvel::rooms::room15::CloseupRoom15_5;
using quorvel::rooms::room15::PuzzleColors;
using quorvel::ui::Inventory;

// Room 15 entered as a chapter choice with its brief dismissed; room 16 is a fixture scene.
struct Room15Run : fixture::RoomRun {
    fixture::FixtureRooms next{3, {16}};

    explicit Room15Run(int chaptersDone = 14, backend::HeadlessOptions opts = {}) : RoomRun(15, chaptersDone, opts) {}

    quorvel::rooms::Room15& scene() { return *quorvel::rooms::Room15::_instance; }
    CloseupRoom15_1& c1() { return closeup<CloseupRoom15_1>(1); }
    CloseupRoom15_2& c2() { return closeup<CloseupRoom15_2>(2); }
    CloseupRoom15_3& c3() { return closeup<CloseupRoom15_3>(3); }
    CloseupRoom15_4& c4() { return closeup<CloseupRoom15_4>(4); }
    CloseupRoom15_5& c5() { return closeup<CloseupRoom15_5>(5); }
    PuzzleColors& colors() { return *c2().pColors; }

    // An item put straight into the inventory and selected.
    void hold(const std::string& type) {
        if (!has(type)) give(type);
        if (Inventory::getSelectedType() != type) select(type);
    }

    // ---- the bag lock, open on the couch view
    void openBagLock() {
        open(1);
        press(*c1().couch_btn);
        press(*c1().bag);
    }
    // Wheel k (from 1) turned n times.
    void turn(int k, int n = 1) {
        for (int i = 0; i < n; ++i) press(*c1().wheels[k - 1]);
    }
    std::string code() {
        std::string s;
        for (auto& d : c1().digits) s += d->text();
        return s;
    }
    // The wheels turned from 0 to show `digits`.
    void dial(const std::string& digits) {
        for (int k = 1; k <= int(digits.size()); ++k) {
            int from = c1().digits[k - 1]->text()[0] - '0', to = digits[k - 1] - '0';
            turn(k, (to - from + 10) % 10);
        }
    }
    // The bag opened with its code, and its pause over.
    void openBag() {
        openBagLock();
        dial("784309");
        h().seconds(0.6);
    }

    // ---- the colour puzzle, open on the desk
    void openColors() {
        open(2);
        press(*c2().colors_btn);
    }
    void pick(int color) { press(*colors().buttons[color - 1]); }
    // A press on the middle of a cell (from 0), through the stage.
    void pressCell(int row, int col) {
        auto s = colors().localToGlobal({PuzzleColors::startX + 90.0 * col + 45, PuzzleColors::startY + 90.0 * row + 45});
        pressAt(s.x, s.y);
    }
    void flood(int color, int row, int col) {
        pick(color);
        pressCell(row, col);
    }
    // The five-move solution, and the pause until the desk takes over.
    void solveColors() {
        openColors();
        flood(1, 2, 2);
        for (int c : {4, 2, 5, 6}) flood(c, 0, 0);
        h().seconds(0.6);
    }

    // ---- the power, from the desk left open
    void powerOff() { press(*c2().e_off); }
    void powerOn() { press(*c2().e_on); }

    // ---- the electricity panel, its cover opened with a key, the power off
    void openPanel() {
        solveColors();
        powerOff();
        back();
        open(1);
        press(*c1().electricity_puzzle_btn);
        hold("key");
        press(*c1().panel_btn);
    }
    int frame(int p) { return c1().cells[p - 1]->currentFrame(); }
    std::vector<int> frames() {
        std::vector<int> v;
        for (int p = 1; p <= CloseupRoom15_1::CELLS; ++p) v.push_back(frame(p));
        return v;
    }
    void setFrames(const std::vector<int>& f) {
        for (int p = 1; p <= CloseupRoom15_1::CELLS; ++p) c1().cells[p - 1]->gotoAndStop(f[p - 1]);
    }
    void tapCell(int p) { press(*c1().cells[p - 1]); }
    static constexpr int SOLUTION[] = {3, 5, 6, 4, 2, 1, 3, 5, 7, 6, 4, 2, 3, 5, 4};
    // The panel solved and its pause over; closeup 1 left open.
    void solvePanel() {
        openPanel();
        for (int p : SOLUTION) tapCell(p);
        h().seconds(0.6);
    }

    // ---- the lightning machine, powered, with the locked object at hand
    void powerMachine() {
        solvePanel();
        while (quorvel::Main::backBtn) back();
        open(2);
        powerOn();
        back();
    }
    void zap() {
        powerMachine();
        open(5);
        hold("object_locked");
        press(*c5().hand_btn);
    }
};

}  // namespace room15test
