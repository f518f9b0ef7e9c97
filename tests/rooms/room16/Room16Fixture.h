#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/RoomFixture.h"
#include "quorvel/rooms/Room16.h"
#include "quorvel/rooms/room16/CirclePuzzle.h"
#include "quorvel/rooms/room16/CloseupRoom16_1.h"
#include "quorvel/rooms/room16/CloseupRoom16_2.h"
#include "quorvel/rooms/room16/CloseupRoom16_3.h"
#include "quorvel/rooms/room16/CloseupRoom16_4.h"
#include "quorvel/rooms/room16/CloseupRoom16_5.h"
#include "quorvel/rooms/room16/CodePuzzle.h"
#include "quorvel/ui/Inventory.h"

namespace room16test {

using quorvel::rooms::Room16;
using quorvel::rooms::room16::CirclePuzzle;
using quorvel::rooms::room16::CloseupRoom16_1;
using quorvel::rooms::room16::CloseupRoom16_2;
using quorvel::rooms::room16::CloseupRoom16_3;
using quorvel::rooms::room16::CloseupRoom16_4;
using quorvel::rooms::room16::CloseupRoom16_5;
using quorvel::rooms::room16::CodePuzzle;
using quorvel::ui::Inventory;

inline double wrapped(double deg) {
    double r = std::fmod(deg, 360.0);
    return r > 180 ? r - 360 : r <= -180 ? r + 360 : r;
}

// Room 16 entered as chapter 16 with its brief dismissed; room 17 is a fixture scene.
struct Room16Run : fixture::RoomRun {
    fixture::FixtureRooms next{3, {17}};

    explicit Room16Run(int chaptersDone = 15) : RoomRun(16, chaptersDone) {}

    Room16& scene() { return *Room16::_instance; }
    CloseupRoom16_1& c1() { return closeup<CloseupRoom16_1>(1); }
    CloseupRoom16_2& c2() { return closeup<CloseupRoom16_2>(2); }
    CloseupRoom16_3& c3() { return closeup<CloseupRoom16_3>(3); }
    CloseupRoom16_4& c4() { return closeup<CloseupRoom16_4>(4); }
    CloseupRoom16_5& c5() { return closeup<CloseupRoom16_5>(5); }
    CirclePuzzle& dials() { return *c3().circPzl; }
    CodePuzzle& panel() { return *c4().codePzl; }
    runtime::MovieClip& dial(int k) { return *dials().dials[k - 1]; }
    runtime::MovieClip& lamp(int k) { return *dials().lamps[k - 1]; }

    void plugIn() {
        open(1);
        press(*c1().plug_btn);
        back();
    }

    // ---- the coupled dials
    void openDials() {
        open(3);
        press(*c3().circle_puzzle_btn);
    }
    // Presses dial k and moves the pointer to angle deg, r units from its centre.
    void pressDial(int k) { downOn(dial(k)); }
    void pointDial(int k, double deg, double r = 100) { moveAround(dial(k).x(), dial(k).y(), r, deg); }
    // One move whose angle is the dial's own, as near as whole offsets allow:
    // its windows are tested while the dials hardly move.
    void nudge(int k) { pointDial(k, dial(k).rotation()); }
    // Turns dial k (and what it drives) by `change` degrees through pointer moves,
    // at most `step` a move, then lets go.
    void turnDial(int k, double change, double step = 15) {
        pressDial(k);
        for (int i = 0; i < 100 && std::abs(change) > 0.05; ++i) {
            double before = dial(k).rotation();
            pointDial(k, before + 10 * std::clamp(change, -step, step), 150);
            change -= wrapped(dial(k).rotation() - before);
        }
        h().up(0, 0);
    }
    // The art's start angles turned into the windows: dial 1 by -75, dial 2 by
    // -89, dial 3 by -108.
    void solveDials() {
        openDials();
        turnDial(1, -75);
        turnDial(2, -89);
        turnDial(3, -108);
    }
    void takeKnobs() {
        solveDials();
        tap(*dials().slider1);
        tap(*dials().slider2);
        settle();
        back();
        back();
    }

    // ---- the monitor
    // Both knobs fitted, the picture on.
    void readyMonitor() {
        plugIn();
        open(5);
        give("Room16s1");
        give("Room16s2");
        select("Room16s1");
        press(*c5().nest1);
        select("Room16s2");
        press(*c5().nest2);
    }
    // Drags knob k by dy, pressed at the middle of its drawing.
    void dragKnob(int k, double dy) {
        auto& knob = k == 1 ? *c5().knob1 : *c5().knob2;
        auto b = knob.getBounds(nullptr);
        double x = b.x + b.width / 2, y = b.y + b.height / 2;
        h().down(x, y);
        h().move(x, y + dy / 2);
        h().move(x, y + dy);
        h().up(x, y + dy);
    }

    // ---- the secured door
    void tapSquares(std::initializer_list<int> squares) {
        for (int k : squares) press(*panel().squares[k - 1]);
    }
    void solvePattern() {
        open(4);
        press(*c4().unlock_btn);
        tapSquares({2, 3, 4, 6, 7, 8, 10, 11, 13, 14, 15});
        h().seconds(0.6);
    }
    // Sets the panel's wheels to `code` by tapping them.
    void setDoorCode(const std::string& code) {
        for (int i = 0; i < CodePuzzle::WHEELS; ++i)
            for (int n = 0; n < 10 && panel().digits[i]->text() != code.substr(i, 1); ++n) press(*panel().wheels[i]);
    }
    void tryDoorCode(const std::string& code) {
        setDoorCode(code);
        press(*panel().test_btn);
    }
    void unlockDoor() {
        solvePattern();
        tryDoorCode("3574");
        h().seconds(0.6);
    }
    // The computer view open behind the unlocked door.
    void openComputer() {
        unlockDoor();
        press(*c4().unlock_btn);
    }
    void enterComputerCode(const std::string& code) {
        for (int i = 0; i < CloseupRoom16_4::WHEELS; ++i)
            for (int n = 0; n < 10 && c4().digits[i]->text() != code.substr(i, 1); ++n) press(*c4().wheels[i]);
    }
    void putDriveIn() {
        give("Room16USB");
        select("Room16USB");
        press(*c4().usb_btn);
    }
    // Drive in, code accepted, copied and deleted: the port gives the drive back next.
    void deleteReport() {
        openComputer();
        putDriveIn();
        enterComputerCode("39731");
        h().seconds(0.6);
        press(*c4().copy_btn);
        press(*c4().delete_btn);
    }
};

}  // namespace room16test
