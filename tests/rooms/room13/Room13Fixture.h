#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game/RoomFixture.h"
#include "quorvel/Main.h"
#include "quorvel/rooms/Room13.h"
#include "quorvel/rooms/room13/CloseupRoom13_1.h"
#include "quorvel/rooms/room13/CloseupRoom13_2.h"
#include "quorvel/rooms/room13/CloseupRoom13_3.h"
#include "quorvel/rooms/room13/CloseupRoom13_4.h"
#include "quorvel/rooms/room13/CloseupRoom13_5.h"
#include "quorvel/rooms/room13/CloseupRoom13_6.h"
#include "quorvel/rooms/room13/LockView.h"
#include "quorvel/ui/Inventory.h"

namespace room13test {

using quorvel::ui::Inventory;
namespace r13 = quorvel::rooms::room13;

// Room 13 entered from a fresh start with its brief dismissed; room 14 is a fixture scene.
struct Room13Run : fixture::RoomRun {
    fixture::FixtureRooms next{3, {14}};

    explicit Room13Run(int chaptersDone = 12) : RoomRun(13, chaptersDone) {}

    quorvel::rooms::Room13& scene() { return *quorvel::rooms::Room13::_instance; }
    r13::CloseupRoom13_1& c1() { return closeup<r13::CloseupRoom13_1>(1); }
    r13::CloseupRoom13_2& c2() { return closeup<r13::CloseupRoom13_2>(2); }
    r13::CloseupRoom13_3& c3() { return closeup<r13::CloseupRoom13_3>(3); }
    r13::CloseupRoom13_4& c4() { return closeup<r13::CloseupRoom13_4>(4); }
    r13::CloseupRoom13_5& c5() { return closeup<r13::CloseupRoom13_5>(5); }
    r13::CloseupRoom13_6& c6() { return closeup<r13::CloseupRoom13_6>(6); }
    r13::LockView& lock() { return *c4().lockView; }

    void closeAll() {
        for (int i = 0; i < 10 && quorvel::Main::backBtn; ++i) back();
    }
    void deselect() {
        Inventory::deselectItem();
        h().frames(1);
    }
    // An item put into the inventory and selected; the magnifier's watcher has seen it.
    void hold(const std::string& type) {
        give(type);
        select(type);
        h().frames(1);
    }

    // ---- wheel lock (closeup 2, left open with the lock shown)
    void openWheels() {
        open(2);
        hold("Room13Spear");
        press(*c2().keyHole_btn);
    }
    void turnWheels(std::initializer_list<int> wheels) {
        for (int k : wheels) press(*c2().wheelBtns[k - 1]);
    }
    // From the art's start: wheel 1 at 90, wheel 2 at 180, wheel 3 at 0.
    void solveWheels() { turnWheels({1, 1, 2, 2, 2, 3, 3}); }

    // ---- tile board (closeup 5, left open): taps on cells by their numbers b1 .. b25
    void tapCells(std::initializer_list<int> cells) {
        for (int b : cells) press(*c5().symbolMap[b - 1]);
    }
    // The slides from b12 that cover the board.
    void fillBoard() {
        open(5);
        tapCells({12, 17, 21, 16, 2, 10, 24, 18, 9, 14});
    }

    // ---- symbol lock (closeup 4 with the ring closeup and the lock shown)
    void openLock() {
        open(4);
        press(*c4().table_btn);
        press(*c4().table_btn);
        press(*c4().lock_view_btn);
    }
    void pressKeys(const std::vector<int>& keys) {
        for (int k : keys) press(*lock().keys[k - 1]);
    }
    // The first n stages entered, each followed by the pause that clears the symbols.
    void enterStages(int n) {
        // lists of their own: an initializer_list's numbers last only as long as the line that makes it
        const std::vector<std::vector<int>> sets = {{3, 4, 5, 6}, {1, 2, 7, 8}, {1, 4, 5, 6}};
        for (int i = 0; i < n; ++i) {
            pressKeys(sets[i]);
            h().seconds(0.9);
        }
    }
    // The lock opened; the ring closeup stays shown.
    void openRingCase() {
        openLock();
        enterStages(3);
    }

    // ---- magnifier (closeup 6 open): the painting dragged by the pointer on the lens
    static constexpr double LENS_X = 640, LENS_Y = 365;
    void pressMagnifier() {
        grabX_ = LENS_X - c6().largePainting->x();
        grabY_ = LENS_Y - c6().largePainting->y();
        pointer_ = {LENS_X, LENS_Y};
        downAt(LENS_X, LENS_Y);
    }
    // The pointer moved so that the painting, following it, stands at (x, y).
    void movePainting(double x, double y) {
        pointer_ = {x + grabX_, y + grabY_};
        moveAt(pointer_.x, pointer_.y);
    }
    // Released where the pointer is, so that the release moves nothing.
    void releaseMagnifier() { upAt(pointer_.x, pointer_.y); }
    // Closeup 6 open with the lens tool selected.
    r13::CloseupRoom13_6& lensView() {
        hold("Room13Tool_lense");
        open(6);
        return c6();
    }
    // Pressed, moved to (x, y) and held there `frames` frames; the pointer stays down.
    void holdPainting(double x, double y, int frames) {
        pressMagnifier();
        movePainting(x, y);
        h().frames(frames);
    }
    // The same, then released.
    void dragPainting(double x, double y, int frames) {
        holdPainting(x, y, frames);
        releaseMagnifier();
    }

private:
    double grabX_ = 0, grabY_ = 0;
    runtime::Point pointer_;
};

}  // namespace room13test
