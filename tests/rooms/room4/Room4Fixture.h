#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/RoomFixture.h"
#include "quorvel/rooms/Room4.h"
#include "quorvel/rooms/room4/CloseupRoom4_1.h"
#include "quorvel/rooms/room4/CloseupRoom4_2.h"
#include "quorvel/rooms/room4/CloseupRoom4_3.h"
#include "quorvel/rooms/room4/CloseupRoom4_4.h"
#include "quorvel/rooms/room4/CloseupRoom4_5.h"
#include "quorvel/rooms/room4/CloseupRoom4_6.h"
#include "quorvel/ui/Inventory.h"

namespace room4test {

using quorvel::rooms::Room4;
using quorvel::rooms::room4::CloseupRoom4_1;
using quorvel::rooms::room4::CloseupRoom4_2;
using quorvel::rooms::room4::CloseupRoom4_3;
using quorvel::rooms::room4::CloseupRoom4_4;
using quorvel::rooms::room4::CloseupRoom4_5;
using quorvel::rooms::room4::CloseupRoom4_6;
using quorvel::ui::Inventory;
using runtime::DisplayObject;

// The taps of a table row, for its messages: "lock1 lock3 ".
inline std::string trail(const char* prefix, const std::vector<int>& taps) {
    std::string s;
    for (int k : taps) s += prefix + std::to_string(k) + " ";
    return s;
}

// Room 4 entered as a chapter choice with three chapters done and its brief
// dismissed; room 5 is a fixture scene. The steps of the road press through
// the stage; `reach`, when set, first looks at what each of them presses.
struct Room4Run : fixture::RoomRun {
    fixture::FixtureRooms next{3, {5}};
    std::function<void(DisplayObject&)> reach;

    explicit Room4Run(int chaptersDone = 3, backend::HeadlessOptions opts = {}) : RoomRun(4, chaptersDone, opts) {}

    Room4& scene() { return *Room4::_instance; }
    CloseupRoom4_1& c1() { return closeup<CloseupRoom4_1>(1); }
    CloseupRoom4_2& c2() { return closeup<CloseupRoom4_2>(2); }
    CloseupRoom4_3& c3() { return closeup<CloseupRoom4_3>(3); }
    CloseupRoom4_4& c4() { return closeup<CloseupRoom4_4>(4); }
    CloseupRoom4_5& c5() { return closeup<CloseupRoom4_5>(5); }
    CloseupRoom4_6& c6() { return closeup<CloseupRoom4_6>(6); }

    void touch(DisplayObject& o) {
        if (reach) reach(o);
        EXPECT_TRUE(tap(o)) << o.name() << " cannot be tapped";
    }
    // Makes sure the item is there (put straight in when the road has not
    // brought it) and selects it.
    void use(const std::string& type) {
        if (!has(type)) give(type);
        select(type);
    }

    // ---- closeup 4: a panel pressed at its middle, the pointer moved by
    // each offset in turn (closeup units), then released where it is
    void slide(DisplayObject& panel, std::vector<double> moves, bool release = true) {
        if (reach) reach(panel);
        auto b = panel.getBounds(nullptr);
        runtime::Point at{b.x + b.width / 2, b.y + b.height / 2};
        h().down(at.x, at.y);
        auto local = c4().globalToLocal(at);
        for (double dx : moves) {
            local.x += dx;
            at = c4().localToGlobal(local);
            h().move(at.x, at.y);
        }
        if (release) h().up(at.x, at.y);
    }
    // Both panels slid open past their thresholds.
    void openPanels() {
        slide(*c4().part1, {-100, -50});
        slide(*c4().part2, {100, 50});
        h().seconds(0.35);
    }

    // ---- closeup 2
    void fillHoles() {
        use("ItemPart1Room4");
        touch(*c2().btn_tap1);
        use("ItemPart2Room4");
        touch(*c2().btn_tap2);
    }
    void tapLock(int k) { touch(*c2().locks[k - 1]); }
    // The art starts lock 3 a quarter turn on: three taps each on locks 1, 2 and 4.
    void solveLocks() {
        for (int k : {1, 1, 1, 2, 2, 2, 4, 4, 4}) tapLock(k);
    }

    // ---- closeup 5
    void fitHandle() {
        use("ItemHandleRoom4");
        touch(*c5().btn_handle);
    }
    void tapWheel(int k) { touch(*c5().wheels[k - 1]); }
    // From the start frames to 1 3 1 2, and the lock gone.
    void openBox() {
        fitHandle();
        for (int k : {2, 2, 4}) tapWheel(k);
        h().seconds(0.45);
    }

    // The whole road, each closeup opened from the scene and closed again.
    void playRoad() {
        open(1);
        touch(*c1().handle);
        back();
        open(3);
        touch(*c3().btn_drawer);
        touch(*c3().btn_drawer);
        back();
        open(4);
        openPanels();
        touch(*c4().cover);
        touch(*c4().item);
        settle();
        back();
        open(2);
        touch(*c2().paper1);
        touch(*c2().paper2);
        fillHoles();
        solveLocks();
        h().seconds(0.55);
        back();
        open(5);
        openBox();
        touch(*c5().skepter);
        h().seconds(6);
        back();
        open(6);
        touch(*c6().open_door);
    }
};

}  // namespace room4test
