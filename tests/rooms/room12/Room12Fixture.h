#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/RoomFixture.h"
#include "quorvel/Main.h"
#include "quorvel/rooms/Room12.h"
#include "quorvel/rooms/room12/CloseupRoom12_1.h"
#include "quorvel/rooms/room12/CloseupRoom12_2.h"
#include "quorvel/rooms/room12/CloseupRoom12_3.h"
#include "quorvel/rooms/room12/CloseupRoom12_4.h"
#include "quorvel/ui/Inventory.h"

namespace room12test {

using quorvel::ui::Inventory;
namespace r12 = quorvel::rooms::room12;

// Room 12 entered from a fresh start with its brief dismissed; room 13 is a fixture scene.
struct Room12Run : fixture::RoomRun {
    fixture::FixtureRooms next{3, {13}};

    explicit Room12Run(int chaptersDone = 11, backend::HeadlessOptions opts = {})
        : RoomRun(12, chaptersDone, opts) {}

    quorvel::rooms::Room12& scene() { return *quorvel::rooms::Room12::_instance; }
    r12::CloseupRoom12_1& c1() { return closeup<r12::CloseupRoom12_1>(1); }
    r12::CloseupRoom12_2& c2() { return closeup<r12::CloseupRoom12_2>(2); }
    r12::CloseupRoom12_3& c3() { return closeup<r12::CloseupRoom12_3>(3); }
    r12::CloseupRoom12_4& c4() { return closeup<r12::CloseupRoom12_4>(4); }

    void closeAll() {
        for (int i = 0; i < 6 && quorvel::Main::backBtn; ++i) back();
    }

    // ---- closeup 1: each step leaves closeup 1 open
    void takeSpeakers() {
        open(1);
        press(*c1().speaker1);
        press(*c1().speaker2);
        settle();
    }
    // Speaker 1 on spot 1, speaker 2 on spot 2, as the flags say.
    void placeSpeakers(bool first = true, bool second = true) {
        takeSpeakers();
        if (first) {
            select("Speaker1");
            press(*c1().sp_btn1);
        }
        if (second) {
            select("Speaker2");
            press(*c1().sp_btn2);
        }
    }
    void switchTvOn() {
        if (!quorvel::Main::backBtn) open(1);
        give("Remote");
        select("Remote");
        press(*c1().tv_btn);
    }
    // The TV view opened and wheel k (from 1) tapped until it shows d.
    void setWheel(int k, int d) {
        auto& t = *c1().digits[k - 1];
        for (int i = 0; i < 10 && t.text() != std::to_string(d); ++i) press(*c1().wheels[k - 1]);
    }
    void enterCode() {
        press(*c1().tv_btn);
        const int code[] = {9, 6, 2, 5};
        for (int k = 1; k <= 4; ++k) setWheel(k, code[k - 1]);
    }
    // The speakers placed and the code entered: the sliders take presses.
    void reachTuning() {
        placeSpeakers();
        switchTvOn();
        enterCode();
        h().seconds(0.6);
    }
    // A press on the slider's own place, the pointer moved to x in `steps`
    // steps a frame apart, held there `hold` frames and released.
    void slide(runtime::DisplayObject& slider, double toX, int steps = 1, int hold = 2) {
        auto p = slider.parent()->localTo(&room(), {slider.x(), slider.y()});
        double dx = toX - slider.x();
        downAt(p.x, p.y);
        for (int i = 1; i <= steps; ++i) {
            h().frames(1);
            moveAt(p.x + dx * i / steps, p.y);
        }
        h().frames(hold);
        upAt(p.x + dx, p.y);
    }
    // Both waves matched; the glass cracks a second later.
    void tune() {
        slide(*c1().slider2, 765);
        slide(*c1().slider1, 290);
    }
    // The glass cracked, closeup 1 showing.
    void crackGlass() {
        reachTuning();
        tune();
        h().seconds(1.1);
    }
    void breakGlass() {
        crackGlass();
        give("Pipe");
        select("Pipe");
        press(*c1().glass_cracked);
    }

    // ---- closeup 2: each step leaves the drawer view open
    void showKnobs() {
        open(2);
        press(*c2().drawer_closeup_btn);
        press(*c2().unlock_puzzle_btn);
    }
    void pressKnobs(const std::vector<int>& ks) {
        for (int k : ks) press(*c2().knobs[k]);
    }

    // ---- closeup 4: each step leaves the panel view open
    void showPanel() {
        open(4);
        press(*c4().pool_puzzle_btn);
    }
    void unbolt() {
        showPanel();
        give("Screwdriver");
        select("Screwdriver");
        for (auto& b : c4().bolts) press(*b);
    }
    void showPump() {
        unbolt();
        press(*c4().panel_cover);
    }
    void pressButtons(const std::vector<int>& ks) {
        for (int k : ks) press(*c4().btn[k - 1]);
    }
};

}  // namespace room12test
