#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/RoomFixture.h"
#include "quorvel/Main.h"
#include "quorvel/rooms/Room18.h"
#include "quorvel/rooms/room18/CloseupRoom18_1.h"
#include "quorvel/rooms/room18/CloseupRoom18_2.h"
#include "quorvel/rooms/room18/CloseupRoom18_3.h"
#include "quorvel/rooms/room18/CloseupRoom18_4.h"
#include "quorvel/rooms/room18/CloseupRoom18_5.h"
#include "quorvel/rooms/room18/IgnitionPuzzle.h"
#include "quorvel/rooms/room18/SafePuzzle.h"
#include "quorvel/ui/Inventory.h"

namespace room18test {

using quorvel::rooms::Room18;
using quorvel::ui::Inventory;
namespace r18 = quorvel::rooms::room18;

// A turn of the ball lock: about centre k, to the left or the right.
struct Turn {
    int centre;
    bool right;
};
// From the art's start to the six blue balls on the marked places.
inline const std::vector<Turn> kSafeSolution = {{1, false}, {3, true}, {1, false}, {2, true}, {2, true}};

// Room 18 entered as a chapter choice with seventeen chapters done, its brief
// dismissed; room 19 is a fixture scene.
struct Room18Run : fixture::RoomRun {
    fixture::FixtureRooms next{3, {19}};

    explicit Room18Run(backend::HeadlessOptions opts = {}) : RoomRun(18, 17, opts) {}

    Room18& scene() { return *Room18::_instance; }
    r18::CloseupRoom18_1& c1() { return closeup<r18::CloseupRoom18_1>(1); }
    r18::CloseupRoom18_2& c2() { return closeup<r18::CloseupRoom18_2>(2); }
    r18::CloseupRoom18_3& c3() { return closeup<r18::CloseupRoom18_3>(3); }
    r18::CloseupRoom18_4& c4() { return closeup<r18::CloseupRoom18_4>(4); }
    r18::CloseupRoom18_5& c5() { return closeup<r18::CloseupRoom18_5>(5); }
    r18::IgnitionPuzzle& ignition() { return *c4().ignitionPzl; }
    r18::SafePuzzle& safe() { return *c3().safePzl; }

    void closeAll() {
        for (int i = 0; i < 6 && quorvel::Main::backBtn; ++i) back();
    }
    // An item given and selected.
    void hold(const std::string& type) {
        give(type);
        select(type);
    }

    // ---- the road's steps; each starts and ends with no closeup open
    void takeFusesAndJack() {
        open(2);
        press(*c2().fuses);
        settle();  // a flying item takes the taps on its way
        press(*c2().car_jack);
        settle();
        back();
    }
    // The ball lock turned through the stage (its buttons act on clicks).
    void turnSafe(const std::vector<Turn>& turns) {
        for (auto t : turns) {
            tap(*safe().centres[t.centre - 1]);
            tap(t.right ? *safe().btnRight : *safe().btnLeft);
            h().seconds(0.6);
        }
    }
    void takeRopeAndTool() {
        open(3);
        press(*c3().safe_btn);
        turnSafe(kSafeSolution);
        h().seconds(0.6);
        press(*c3().rope_btn);
        settle();
        press(*c3().tool_btn);
        settle();
        back();
    }
    // The door panel's lines that open the door, from 1.
    static std::vector<int> doorLines() {
        std::vector<int> v;
        for (int i = 0; i < r18::CloseupRoom18_5::LINES; ++i)
            if (r18::CloseupRoom18_5::PATTERN[i]) v.push_back(i + 1);
        return v;
    }
    // The screws out with a given screwdriver and the cover off.
    void openPanel() {
        hold("Room18Tool");
        open(5);
        for (auto& s : c5().screws) press(*s);
        press(*c5().cover);
    }
    void openDoor() {
        openPanel();
        for (int i : doorLines()) press(*c5().buttons[i - 1]);
        closeAll();
    }
    // The spare taken, the jack placed and the jeep lifted (the jack given if not held).
    void liftJeep() {
        open(4);
        press(*c4().spare_tyre_btn);
        settle();
        if (!has("Room18Car_jack")) give("Room18Car_jack");
        select("Room18Car_jack");
        press(*c4().car_jack_btn);
        press(*c4().car_jack_btn);
        settle();
        back();
    }
    // The flat tyre off the lifted jeep and pumped up (the jack taken from the bench).
    void pumpFlatTyre() {
        open(4);
        press(*c4().back_tyre_btn);
        settle();
        back();
        open(2);
        select("Room18Tyre_flat");
        press(*c2().inflate_btn);
        settle();
        back();
    }
    // Both tyres on the lifted jeep, the jack away.
    void fitTyres() {
        open(4);
        select("Room18Tyre_infl");
        press(*c4().back_tyre_btn);
        select("Room18Tyre_infl2");
        press(*c4().front_tyre_btn);
        press(*c4().car_jack_btn);
        closeAll();  // the last condition has closed it already
    }
    void repairJeep() {
        if (c2().car_jack->visible()) takeFusesAndJack();
        liftJeep();
        pumpFlatTyre();
        fitTyres();
    }
    // The sockets pressed in the order of `lights`.
    void answer(const std::vector<int>& lights) {
        for (int k : lights) press(*ignition().sockets[k - 1]);
    }
    // The fuses taken from the bench and put in, and the start pressed: closeup 4 is left open
    // with the ignition showing round 1.
    void startIgnition() {
        if (c2().fuses->visible()) takeFusesAndJack();
        select("Room18Fuses");
        open(4);
        press(*c4().cockpit_btn);
        press(*ignition().sockets[0]);
        press(*ignition().start_btn);
    }
    // Every round's show watched and answered; the jeep starts 0.8 s after the last round ends.
    void passRounds(int upTo = r18::IgnitionPuzzle::ROUNDS) {
        for (int r = 1; r <= upTo; ++r) {
            auto& seq = r18::IgnitionPuzzle::SEQUENCES[r - 1];
            h().seconds(seq.size() + 0.1);
            answer(seq);
            h().seconds(0.5);
        }
    }
    void startJeep() {
        startIgnition();
        passRounds();
        h().seconds(0.9);
        closeAll();
    }
    void hookRope() {
        hold("Room18Rope");
        press(*scene().rope_btn);
    }

    // ---- the crank, in closeup 1: angles as the crank reads them (0 up, clockwise)
    void crankAt(double deg, double radius = 150) {
        auto& hd = *c1().handlle;
        moveAround(hd.x(), hd.y(), radius, deg - 90);
    }
    void grabCrank() { downOn(*c1().rotate_btn); }
};

}  // namespace room18test
