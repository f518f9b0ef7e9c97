#pragma once
#include <gtest/gtest.h>

#include <string>

#include "game/RoomFixture.h"
#include "quorvel/rooms/Room1.h"
#include "quorvel/rooms/room1/CloseupRoom1_1.h"
#include "quorvel/rooms/room1/CloseupRoom1_2.h"
#include "quorvel/rooms/room1/CloseupRoom1_3.h"
#include "quorvel/rooms/room1/CloseupRoom1_4.h"
#include "quorvel/rooms/room1/CloseupRoom1_5.h"
#include "quorvel/ui/IntroScreen.h"
#include "quorvel/ui/Inventory.h"
#include "quorvel/ui/InventoryItem.h"

namespace fixture {

// Room 1 entered as a chapter choice does, with helpers that press through the
// stage's hit testing.
struct Room1Run : RoomRun {
    explicit Room1Run(backend::HeadlessOptions opts = {}) : RoomRun(1, 0, opts) {}

    quorvel::rooms::Room1& room1() { return *quorvel::rooms::Room1::_instance; }
    quorvel::ui::IntroScreen& intro() { return *main->game->intro; }
    quorvel::rooms::room1::CloseupRoom1_1& rug() { return closeup<quorvel::rooms::room1::CloseupRoom1_1>(1); }
    quorvel::rooms::room1::CloseupRoom1_2& drawers() { return closeup<quorvel::rooms::room1::CloseupRoom1_2>(2); }
    quorvel::rooms::room1::CloseupRoom1_3& table() { return closeup<quorvel::rooms::room1::CloseupRoom1_3>(3); }
    quorvel::rooms::room1::CloseupRoom1_4& door() { return closeup<quorvel::rooms::room1::CloseupRoom1_4>(4); }
    quorvel::rooms::room1::CloseupRoom1_5& locks() { return closeup<quorvel::rooms::room1::CloseupRoom1_5>(5); }

    // Presses where the tutorial's pointer points (its tip).
    void pressPointer() {
        auto p = intro().selector->localToGlobal({0, 0});
        pressAt(p.x, p.y);
    }
    // Taps an inventory item once its fly-in has ended.
    bool select(const std::string& type) {
        h().seconds(0.7);
        auto* it = item(type);
        return it && tap(*it);
    }

    // The tutorial's opening played as a player does: both taps on the panel, the
    // rug's hot spot, the rug, lens piece 1 and the back arrow. Ends at stage 5.
    void playTutorialOpening() {
        h().seconds(2.1);
        tap(*intro().introText);
        h().seconds(0.6);
        tap(*intro().introText);
        h().seconds(0.5);
        pressPointer();  // hot spot 1
        pressPointer();  // the rug
        pressPointer();  // lens piece 1
        h().seconds(0.5);
        pressPointer();  // the back arrow
    }
    // From stage 5 on the tutorial's road to the key: the handle (stage 6), the
    // hint and the join with piece 1, piece 3, the whole glass, the code. Ends at
    // stage 7 with closeup 5 open, just after the key was taken.
    void playToTheKey() {
        h().seconds(1.5);
        open(2);
        tap(*drawers().lupe_handle);
        h().seconds(0.7);
        pressPointer();  // the handle in slot 2
        pressPointer();  // lens piece 1 in slot 1
        h().seconds(1.1);
        tap(*drawers().btn_drawer);
        tap(*drawers().lupa);
        select("ItemLupa3Room1");
        select("ItemLupa12Room1");
        back();
        open(5);
        tap(*locks().lock1);
        tap(*locks().lock2);
        setWheel(*locks().code1n1, "9");
        setWheel(*locks().code1n2, "1");
        setWheel(*locks().code2n1, "3");
        setWheel(*locks().code2n2, "5");
        tap(*locks().key);
    }
    // From the key to the hand-over: closeup 2 open, the reward animation running.
    void playToTheCigars() {
        back();
        open(2);
        select("ItemKeyRoom1");
        tap(*drawers().btn_drawer);
        tap(*drawers().cigarrets);
    }
    // A press that gets past the tap guard, straight onto obj.
    void pressThrough(runtime::DisplayObject& obj) {
        auto b = obj.getBounds(nullptr);
        runtime::MouseEvent e(runtime::MouseEvent::MOUSE_DOWN, b.x + b.width / 2, b.y + b.height / 2);
        obj.dispatchEvent(e);
    }
    // The tutorial out of the way: its panel down, its stage past the rows that the
    // room's actions would match.
    void playWithoutTutorial() {
        h().seconds(2.1);
        intro().tutorialStage = 8;
        intro().actionsDone = 7;
        intro().setVisible(false);
        intro().setAlpha(0);
        room1().interactionAvailable = true;
    }
    // Presses the back arrow, when there is one.
    bool back() { return quorvel::Main::backBtn && tap(*quorvel::Main::backBtn); }
    // Opens closeup k through its hot spot.
    bool open(int k) { return tap(hotSpot(k)); }
    // Turns a wheel to `digit`, one press at a time.
    void setWheel(runtime::TextField& wheel, const std::string& digit) {
        for (int i = 0; i < 10 && wheel.text() != digit; ++i) tap(wheel);
    }
};

}  // namespace fixture
