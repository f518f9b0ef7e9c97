#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/RoomFixture.h"
#include "quorvel/Main.h"
#include "quorvel/rooms/Room19.h"
#include "quorvel/rooms/room19/BedroomCloseup.h"
#include "quorvel/rooms/room19/ChestPuzzle.h"
#include "quorvel/rooms/room19/CloseupRoom19_1.h"
#include "quorvel/rooms/room19/CloseupRoom19_2.h"
#include "quorvel/rooms/room19/CloseupRoom19_3.h"
#include "quorvel/rooms/room19/CloseupRoom19_4.h"
#include "quorvel/rooms/room19/CompassPuzzle.h"
#include "quorvel/rooms/room19/DiskPuzzle.h"
#include "quorvel/rooms/room19/NavPuzzle.h"
#include "quorvel/rooms/room19/UnlockPuzzle.h"
#include "quorvel/ui/Inventory.h"

namespace room19test {

using quorvel::ui::Inventory;
namespace r19 = quorvel::rooms::room19;

// Room 19 entered from a fresh start with its brief dismissed; room 20 is a fixture scene.
struct Room19Run : fixture::RoomRun {
    fixture::FixtureRooms next{3, {20}};

    explicit Room19Run(int chaptersDone = 18) : RoomRun(19, chaptersDone) {}

    quorvel::rooms::Room19& scene() { return *quorvel::rooms::Room19::_instance; }
    r19::CloseupRoom19_1& c1() { return closeup<r19::CloseupRoom19_1>(1); }
    r19::CloseupRoom19_2& c2() { return closeup<r19::CloseupRoom19_2>(2); }
    r19::CloseupRoom19_3& c3() { return closeup<r19::CloseupRoom19_3>(3); }
    r19::CloseupRoom19_4& c4() { return closeup<r19::CloseupRoom19_4>(4); }
    r19::BedroomCloseup& cabin() { return *c4().bedrmCloseup; }
    r19::ChestPuzzle& chest() { return *c2().chestPzl; }
    r19::CompassPuzzle& compass() { return *c1().compassPzl; }
    r19::DiskPuzzle& disks() { return *c3().diskPzl; }
    r19::NavPuzzle& nav() { return *c4().NavPzl; }
    r19::UnlockPuzzle& lock() { return *c4().unlockPzl; }

    // Backs until no closeup is open.
    void closeAll() {
        for (int i = 0; i < 10 && quorvel::Main::backBtn; ++i) back();
    }

    // ---- pointer, in the scene's space
    runtime::Point centreOf(runtime::DisplayObject& o) {
        auto b = o.getBounds(nullptr);
        return room().globalToLocal({b.x + b.width / 2, b.y + b.height / 2});
    }
    // A press at the middle of o, moved by (dx, dy) in a few steps and released there.
    void drag(runtime::DisplayObject& o, double dx, double dy, int steps = 5) {
        auto p = centreOf(o);
        downAt(p.x, p.y);
        for (int i = 1; i <= steps; ++i) moveAt(p.x + dx * i / steps, p.y + dy * i / steps);
        upAt(p.x + dx, p.y + dy);
    }
    // A press on a dial's handle at `deg` degrees and radius r from (cx, cy), held
    // there over `moves` pointer moves (a little apart, as a finger is) and released.
    void holdAround(double cx, double cy, double r, double deg, int moves) {
        double a = deg * M_PI / 180, x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        downAt(x, y);
        for (int i = 0; i < moves; ++i) moveAt(x + (i % 2) * 0.4, y + (i % 2) * 0.4);
        upAt(x, y);
    }

    // ---- the road's steps, through the stage; each starts with no closeup open
    void takeKnife() {
        open(4);
        press(*c4().knife_btn);
        settle();
        back();
    }
    // The wheel placed in the chest puzzle, which is left open.
    void placeWheel() {
        give("room19Wheel");
        open(2);
        press(*c2().chest_btn);
        select("room19Wheel");
        press(*chest().puzzle_btn);
    }
    // The shortest solution from the wheel's placing.
    void solveChest() {
        auto& c = chest();
        auto grip = c.slider->child("grip");
        struct Move {
            int piece;  // 0: the tray
            double by;
        };
        const Move moves[] = {{0, -150}, {1, 160}, {0, 300}, {2, 160}, {3, 160}, {1, -160},
                              {0, -300}, {3, -160}, {0, 150}, {3, 160}, {1, 160}};
        for (const auto& m : moves) {
            if (m.piece == 0) {
                drag(*grip, m.by, 0);
                h().seconds(0.5);
            } else {
                drag(*c.items[m.piece - 1], 0, m.by);
            }
        }
    }
    // Closeup 1 left open with the ignition view showing.
    void startEngine() {
        give("room19Key");
        open(1);
        press(*c1().key_closeup_btn);
        select("room19Key");
        press(*c1().key_btn);
        press(*c1().key_btn);
    }
    void cutRope() {
        give("room19Knife");
        open(1);
        select("room19Knife");
        press(*c1().rope_btn);
    }
    // The compass's two dials turned through the stage; closeup 1 is left open.
    void setRoute() {
        open(1);
        press(*c1().compass_puzzle_btn);
        auto& c = compass();
        double cx = c.large_wheel->x(), cy = c.large_wheel->y();
        holdAround(cx, cy, 200, 115, 40);
        holdAround(cx, cy, 80, 155, 50);
    }
    // The columns and the disk puzzle: closeup 3 is left open with the disks free.
    void unlockSteering() {
        open(3);
        for (int k : {2, 2, 3}) press(*c3().columns[k - 1]);
        h().seconds(0.6);
        pushSliders({1, 2, 3, 4});
        turnDisk(1);
        turnDisk(2);
    }
    void pushSliders(const std::vector<int>& which) {
        for (int k : which) {
            bool vertical = r19::DiskPuzzle::tracks[k - 1].vertical;
            drag(*disks().sliders[k - 1], vertical ? 0 : 60, vertical ? -60 : 0);
        }
    }
    // A drag straight above the disk's centre: its notch turns up, half round.
    void turnDisk(int k, int moves = 30) {
        auto& d = *disks().disks[k - 1];
        holdAround(d.x(), d.y(), 40, -90, moves);
    }
};

}  // namespace room19test
