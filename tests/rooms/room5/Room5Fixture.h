#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/RoomFixture.h"
#include "quorvel/Main.h"
#include "quorvel/rooms/Room5.h"
#include "quorvel/rooms/room5/CloseupRoom5_1.h"
#include "quorvel/rooms/room5/CloseupRoom5_2.h"
#include "quorvel/rooms/room5/CloseupRoom5_3.h"
#include "quorvel/rooms/room5/CloseupRoom5_4.h"
#include "quorvel/rooms/room5/CloseupRoom5_5.h"
#include "quorvel/rooms/room5/CloseupRoom5_6.h"
#include "quorvel/rooms/room5/LockPuzzle.h"
#include "quorvel/ui/IntroScreen.h"
#include "quorvel/ui/Inventory.h"
#include "quorvel/ui/InventoryItem.h"

namespace room5test {

using quorvel::rooms::Room5;
using quorvel::rooms::room5::CloseupRoom5_1;
using quorvel::rooms::room5::CloseupRoom5_2;
using quorvel::rooms::room5::CloseupRoom5_3;
using quorvel::rooms::room5::CloseupRoom5_4;
using quorvel::rooms::room5::CloseupRoom5_5;
using quorvel::rooms::room5::CloseupRoom5_6;
using quorvel::rooms::room5::LockPuzzle;
using quorvel::ui::Inventory;

// Room 5 entered as a chapter choice with four chapters done, its brief
// dismissed and the rate prompt that follows it closed; room 6 is a fixture scene.
struct Room5Run : fixture::RoomRun {
    fixture::FixtureRooms next{3, {6}};

    explicit Room5Run(int chaptersDone = 4, backend::HeadlessOptions opts = {}) : RoomRun(5, chaptersDone, opts) {
        auto& intro = *main->game->intro;
        h().seconds(1.05);
        EXPECT_TRUE(intro.rateBtn->visible()) << "the rate prompt follows the brief";
        press(*intro.closeBtn);
        h().frames(1);
    }

    Room5& scene() { return *Room5::_instance; }
    CloseupRoom5_1& c1() { return closeup<CloseupRoom5_1>(1); }
    CloseupRoom5_2& c2() { return closeup<CloseupRoom5_2>(2); }
    CloseupRoom5_3& c3() { return closeup<CloseupRoom5_3>(3); }
    CloseupRoom5_4& c4() { return closeup<CloseupRoom5_4>(4); }
    CloseupRoom5_5& c5() { return closeup<CloseupRoom5_5>(5); }
    CloseupRoom5_6& c6() { return closeup<CloseupRoom5_6>(6); }
    LockPuzzle& lock() { return *c5().lockPuzzle; }
    runtime::DisplayObject& slider() { return *c2().slider; }

    // ---- the fire
    // Closeup 2 open with the fluid poured and the match put to it, its delays run out.
    void lightFire() {
        open(2);
        give("ItemFluidRoom5");
        give("ItemMatchesRoom5");
        select("ItemFluidRoom5");
        EXPECT_TRUE(tap(*c2().btn_flame));
        select("ItemMatchesRoom5");
        EXPECT_TRUE(tap(*c2().btn_flame));
        h().seconds(1.3);
    }

    // ---- the mirror slider, in the scene's space, which closeup 2 shares
    void pressSlider() { downAt(slider().x(), slider().y()); }
    // Pointer moves to x along the track, in `steps` even steps.
    void moveTo(double x, int steps = 4) {
        double from = pointerX_, y = slider().y();
        for (int i = 1; i <= steps; ++i) moveAt(from + (x - from) * i / steps, y);
        pointerX_ = x;
    }
    // A press on the slider where it is.
    void startDrag() {
        pressSlider();
        pointerX_ = slider().x();
    }
    // The whole drag: pressed where the slider is, moved to x, released there.
    void slideTo(double x) {
        startDrag();
        moveTo(x);
        upAt(x, slider().y());
    }
    // The drag to x released where the closeup does not hear it: over an inventory slot.
    void slideOff(double x) {
        startDrag();
        moveTo(x, 1);
        auto p = Inventory::_instance->localToGlobal({double(Inventory::slotStartX), 317});
        for (auto* o = h().stage().hitTest(p.x, p.y); o; o = o->parent()) EXPECT_NE(o, &c2()) << "heard after all";
        h().up(p.x, p.y);
    }
    double pointerX_ = 0;

    // ---- the chest lock
    // Closeup 5 open with the cabinet doors open and the lock shown.
    LockPuzzle& showLock() {
        open(5);
        EXPECT_TRUE(tap(*c5().btn_interaction));
        EXPECT_TRUE(tap(*c5().btn_interaction));
        return lock();
    }
    // Presses wheel w (0 to 3) through the stage, `times` times.
    void turnWheel(int w, int times = 1) {
        for (int i = 0; i < times; ++i) EXPECT_TRUE(tap(*lock().wheels[w])) << "wheel " << w;
    }
    void turnWheels(const std::array<int, 4>& taps) {
        for (int w = 0; w < 4; ++w) turnWheel(w, taps[w]);
    }
    // The lock solved and the chest open on the book.
    LockPuzzle& openChest() {
        auto& l = showLock();
        turnWheels({7, 5, 4, 2});
        h().seconds(0.6);
        return l;
    }
};

}  // namespace room5test
