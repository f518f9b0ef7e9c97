#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/RoomFixture.h"
#include "quorvel/rooms/Room6.h"
#include "quorvel/rooms/room6/CloseupRoom6_1.h"
#include "quorvel/rooms/room6/CloseupRoom6_2.h"
#include "quorvel/rooms/room6/CloseupRoom6_3.h"
#include "quorvel/rooms/room6/CloseupRoom6_4.h"
#include "quorvel/rooms/room6/CoordinatesPuzzle.h"
#include "quorvel/rooms/room6/PicturePuzzle.h"
#include "quorvel/ui/Inventory.h"

namespace room6test {

using quorvel::rooms::Room6;
using quorvel::rooms::room6::CloseupRoom6_1;
using quorvel::rooms::room6::CloseupRoom6_2;
using quorvel::rooms::room6::CloseupRoom6_3;
using quorvel::rooms::room6::CloseupRoom6_4;
using quorvel::rooms::room6::CoordinatesPuzzle;
using quorvel::rooms::room6::PicturePuzzle;
using quorvel::ui::Inventory;
using runtime::DisplayObject;

enum Car { ORANGE, RED, BLUE };

// Room 6 entered as chapter 6 with its brief dismissed; room 7 is a fixture scene.
struct Room6Run : fixture::RoomRun {
    fixture::FixtureRooms next{3, {7}};

    explicit Room6Run(backend::HeadlessOptions opts = {}) : RoomRun(6, 5, opts) {}

    Room6& scene() { return *Room6::_instance; }
    CloseupRoom6_1& c1() { return closeup<CloseupRoom6_1>(1); }
    CloseupRoom6_2& c2() { return closeup<CloseupRoom6_2>(2); }
    CloseupRoom6_3& c3() { return closeup<CloseupRoom6_3>(3); }
    CloseupRoom6_4& c4() { return closeup<CloseupRoom6_4>(4); }
    PicturePuzzle& lock() { return *c1().picturePuzzle; }
    CoordinatesPuzzle& coords() { return *c1().coordinatesPuzzle; }

    // ---- the picture lock (closeup 1 open)
    std::vector<std::string> namesBySlot() {
        std::vector<std::string> v;
        for (auto& h : lock().bitmaps) v.push_back(h->name());
        return v;
    }
    int slotOf(const std::string& name) {
        for (int i = 0; i < int(lock().bitmaps.size()); ++i)
            if (lock().bitmaps[i]->name() == name) return i;
        return -1;
    }
    void clickSlot(int i) { press(*lock().bitmaps[i]); }
    // Each slot in turn takes the piece cut for it, through the stage.
    void solvePicture() {
        for (int i = 0; i < PicturePuzzle::PIECES; ++i) {
            clickSlot(slotOf("Part" + std::to_string(i + 1)));
            clickSlot(i);
        }
    }
    // Closeup 1 open with the lock solved and gone.
    void unlockConsole() {
        open(1);
        solvePicture();
        h().seconds(0.8);
    }

    // ---- the lift (closeup 1 open and unlocked)
    void choose(Car car) { press(*c1().carButtons[car]); }
    void raise(Car car) {
        choose(car);
        press(*c1().upBtn);
        h().seconds(1.1);
    }
    void rearView() { press(*c1().viewBackBtn); }
    void lower() {
        press(*c1().downBtn);
        h().seconds(1.3);
    }

    // ---- the plate, from a fresh room to closeup 4 on the red car with the plate
    // and the four screws in the inventory (closeup 4 open)
    void takeBluePlate() {
        unlockConsole();
        raise(BLUE);
        rearView();
        back();
        open(4);
        give("ItemToolRoom6");
        select("ItemToolRoom6");
        for (auto& s : c4().screws) {
            press(*s);
            settle();  // the screw flies off across the next one
        }
        press(*c4().plate);
        settle();
    }
    void turnToRed() {
        back();
        open(1);
        lower();
        raise(RED);
        rearView();
        back();
        open(4);
    }
    // Hole i: a screw in, then tightened.
    void fitScrew(int i, const std::string& screw) {
        select(screw);
        press(*c4().holes[i]);
    }
    void tighten(int i) {
        if (Inventory::getSelectedType() != "ItemToolRoom6") select("ItemToolRoom6");
        press(*c4().holes[i]);
    }
    // The plate on the red car and tightened, the console open again.
    void installPlate() {
        takeBluePlate();
        turnToRed();
        select("ItemPlateRoom6");
        press(*c4().red);
        for (int i = 0; i < 4; ++i) fitScrew(i, "ItemScrewRoom6_" + std::to_string(i + 1));
        for (int i = 0; i < 4; ++i) tighten(i);
        back();
        open(1);
    }

    // ---- the coordinates puzzle: pointer input at points of the puzzle
    runtime::Point inField(double x, double y) { return coords().localToGlobal({x, y}); }
    void moveInField(double x, double y) { auto p = inField(x, y); h().move(p.x, p.y); }
    void upInField(double x, double y) { auto p = inField(x, y); h().up(p.x, p.y); }
    void downOnCircle() { downOn(*coords().circle); }
    // A release over the console below the puzzle, which the puzzle does not hear.
    void upOffThePuzzle() { auto p = c1().localToGlobal({560, 650}); h().up(p.x, p.y); }
    // The ignition pressed and the circle grown in (closeup 1 open, the plate
    // counted as on without the road to it).
    void startIgnition() {
        c4().plateInstalled = true;
        unlockConsole();
        press(*c1().ignitionBtn);
        press(*coords().btn);
        h().seconds(0.9);
    }

    bool toggleSounding() {
        for (auto& p : h().sound().plays())
            if (p.name == "ToggleColor" && h().sound().isPlaying(p.handle)) return true;
        return false;
    }
};

}  // namespace room6test
