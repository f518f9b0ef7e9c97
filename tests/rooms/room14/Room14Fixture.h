#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/RoomFixture.h"
#include "quorvel/Main.h"
#include "quorvel/rooms/Room14.h"
#include "quorvel/rooms/room14/CloseupRoom14_1.h"
#include "quorvel/rooms/room14/CloseupRoom14_2.h"
#include "quorvel/rooms/room14/CloseupRoom14_3.h"
#include "quorvel/rooms/room14/CloseupRoom14_4.h"
#include "quorvel/rooms/room14/CloseupRoom14_5.h"
#include "quorvel/rooms/room14/SquarePuzzle.h"
#include "quorvel/ui/Inventory.h"

namespace room14test {

using quorvel::rooms::Room14;
using quorvel::ui::Inventory;
namespace r14 = quorvel::rooms::room14;

// The lever heights of the tablet's ladder: rung 0 at the top, 37.6 apart.
constexpr double RUNG0 = 35, RUNG = 37.6;
inline double rungY(int k) { return RUNG0 + RUNG * k; }

// Room 14 entered as chapter 14 with its brief dismissed; room 15 is a fixture scene.
struct Room14Run : fixture::RoomRun {
    fixture::FixtureRooms next{3, {15}};

    explicit Room14Run(backend::HeadlessOptions opts = {}) : RoomRun(14, 13, opts) {}

    Room14& scene() { return *Room14::_instance; }
    r14::CloseupRoom14_1& c1() { return closeup<r14::CloseupRoom14_1>(1); }
    r14::CloseupRoom14_2& c2() { return closeup<r14::CloseupRoom14_2>(2); }
    r14::CloseupRoom14_3& c3() { return closeup<r14::CloseupRoom14_3>(3); }
    r14::CloseupRoom14_4& c4() { return closeup<r14::CloseupRoom14_4>(4); }
    r14::CloseupRoom14_5& c5() { return closeup<r14::CloseupRoom14_5>(5); }
    r14::SquarePuzzle& lights() { return *c2().sqrPuzzle; }

    // Backs until no closeup is open, a frame apart (a tablet overlay goes a frame after its back).
    void closeAll() {
        for (int i = 0; i < 10 && quorvel::Main::backBtn; ++i) {
            back();
            h().frames(1);
        }
    }
    // The item put straight into the inventory and selected.
    void hold(const std::string& type) {
        give(type);
        select(type);
    }

    // ---- the bench
    // The container opened, the plant and the cap in it: closeup 1 left open.
    void sealContainer() {
        open(1);
        press(*c1().container_btn);
        settle();
        hold("Room14Plant");
        press(*c1().container_btn);
        select("Room14Cover");
        press(*c1().container_btn);
    }
    // Both samples placed and the microscope view opened: closeup 1 left open.
    void openMicroscope() {
        open(1);
        for (const char* s : {"Room14Sample", "Room14Sample2"}) {
            hold(s);
            press(*c1().microscope_btn);
        }
        press(*c1().microscope_btn);
    }
    // The pointer at `deg` degrees (screen angle, y down) and r units from the ring's centre.
    void pointRing(double deg, double r = 100) { moveAround(c1().ring2->x(), c1().ring2->y(), r, deg); }
    void grabRing() { downAt(c1().ring2->x() + 60, c1().ring2->y()); }

    // ---- the drawer
    void pressCells(const std::vector<int>& cells) {
        for (int n : cells) press(*lights().cells[n - 1]);
    }
    // The lights solved and the drawer open, closeup 2 left open.
    void openDrawer() {
        open(2);
        press(*c2().unlock_btn);
        pressCells({1, 5, 7, 9, 13, 17, 19, 21, 25});
        h().seconds(0.9);
    }

    // ---- the star map
    void pressStars(const std::vector<int>& stars) {
        for (int n : stars) press(*c4().stars[n - 1]);
    }
    int linesDrawn() { return int(c4().starMap->graphics().primitives().size()); }

    // ---- the tablet's levers
    runtime::DisplayObject& lever(int n) { return *c4().levers[n - 1]; }
    // The tablet held, its overlay shown on the next frame.
    void showTablet() {
        hold("Room14Tablet");
        h().frames(1);
    }
    void pressLever(char way, int n, int times = 1) {
        auto& target = way == 'd' ? *c4().downs[n - 1] : *c4().ups[n - 1];
        for (int i = 0; i < times; ++i) press(target);
    }
    // From the art's start rungs 1, 5, 2, 3 to the solved 4, 2, 4, 5.
    void solveLevers() {
        pressLever('d', 1, 3);
        pressLever('u', 2, 3);
        pressLever('d', 3, 2);
        pressLever('d', 4, 2);
    }

    // ---- the slider lock
    runtime::DisplayObject& slider(int i) { return *c5().sliders[i - 1]; }
    std::string readout(int i) { return c5().readouts[i - 1]->text(); }
    // Slider i taken by its middle, moved by dy in scene units, held over `framesHeld`
    // frames and let go where the pointer ends.
    void slide(int i, double dy, int framesHeld = 1) {
        auto& s = slider(i);
        double x = s.x(), y = s.y();
        downAt(x, y);
        moveAt(x, y + dy);
        h().frames(framesHeld);
        upAt(x, y + dy);
    }
    // Slider i to y, read back on the next frame.
    void slideTo(int i, double y) { slide(i, y - slider(i).y()); }
    void setLock(double y1, double y2, double y3, double y4) {
        double ys[] = {y1, y2, y3, y4};
        for (int i = 1; i <= 4; ++i) slideTo(i, ys[i - 1]);
    }
    // Offsets 28, 73, 42 and 88.
    void openLock() {
        open(5);
        setLock(278, 323, 292, 338);
    }
};

}  // namespace room14test
