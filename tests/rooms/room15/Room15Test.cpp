/*
 * Walks through room 15 from its first pick-ups to the exit, checking each step together with what
 * it changes in the scene and the other closeups. The road runs through the colour puzzle, which
 * wakes the desk's switches, then the panel with the power off, then the lightning machine with
 * the power back on, and ends with the freed object and the exit. Most tests are tables of cases
 * with a fresh room for each, and the fixture's helpers replay the road up to the point a case
 * needs. Sounds are read from a mark onwards, so that a reaction can be told from what led up to
 * it. Further tests leave the room in the middle of its timed work and try the layout on several
 * screen sizes.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "Room15Fixture.h"
#include "quorvel/Game.h"
#include "quorvel/rooms/RewardAnimation.h"

namespace room15test {

using quorvel::Main;
using runtime::DisplayObject;

// Each pick-up hides its clip, flies from where the clip stood and lands in the inventory once,
// even if the same spot is pressed again.
TEST(Room15, PickUpsFlyInFromTheirClips) {
    struct Case {
        const char* type;
        std::function<void(Room15Run&)> setUp;
        // A function and not a reference, because the room it looks into does not exist yet when
        // the table is built.
        std::function<DisplayObject&(Room15Run&)> clip;
        // what the pick-up also changes elsewhere
        std::function<bool(Room15Run&)> mirrored;
    };
    const Case cases[] = {
        {"red_flashlight",
         [](Room15Run& r) {
             r.open(1);
             r.press(*r.c1().couch_btn);
         },
         [](Room15Run& r) -> DisplayObject& { return *r.c1().couch_flashlight; },
         [](Room15Run& r) { return !r.c1().flashlight->visible(); }},
        {"purple_flashlight",
         [](Room15Run& r) {
             r.open(3);
             r.press(*r.c3().drawer_btn);
         },
         [](Room15Run& r) -> DisplayObject& { return *r.c3().flashlight; },
         [](Room15Run& r) { return r.scene().drawer_open->visible(); }},
        {"key", [](Room15Run& r) { r.openBag(); }, [](Room15Run& r) -> DisplayObject& { return *r.c1().key; }, {}},
        {"object_locked",
         [](Room15Run& r) {
             // The locked object is freed for taking by lifting the dome from the desk, and the
             // desk's switches work only after the colours are solved.
             r.solveColors();
             r.press(*r.c2().d_off);
             r.back();
             r.open(1);
         },
         [](Room15Run& r) -> DisplayObject& { return *r.c1().object_free; },
         [](Room15Run& r) { return !r.scene().object_free->visible(); }},
    };
    for (const auto& c : cases) {
        Room15Run run;
        c.setUp(run);
        auto& clip = c.clip(run);
        ASSERT_TRUE(run.reachable(clip)) << c.type;
        // The place is noted before the press, so the start of the flight is compared with where
        // the clip lay.
        double x = clip.x(), y = clip.y();
        run.press(clip);
        EXPECT_FALSE(clip.visible()) << c.type;
        run.expectFlewFrom(c.type, x, y);
        // The key has no mirror elsewhere, so its function is empty; calling an empty
        // std::function would throw.
        if (c.mirrored) {
            EXPECT_TRUE(c.mirrored(run)) << c.type;
        }
        // The flight has to be over before the second press, which must not add another item.
        run.settle();
        run.press(clip);
        EXPECT_EQ(run.items(), std::vector<std::string>{c.type}) << c.type;
    }
}

// The couch view arms its flashlight and bag at every showing, and each still acts once.
TEST(Room15, TheCouchViewShownAgainActsOnce) {
    // The view is shown four times in all. If each showing added another listener, the single
    // press on the bag would click four times.
    Room15Run run;
    run.open(1);
    for (int i = 0; i < 3; ++i) {
        run.press(*run.c1().couch_btn);
        run.back();
    }
    run.press(*run.c1().couch_btn);
    auto from = run.mark();
    run.press(*run.c1().bag);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
    // This closes only the lock; the couch view under it stays open for the flashlight.
    run.back();
    from = run.mark();
    run.press(*run.c1().couch_flashlight);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Collect"});
    run.settle();
    EXPECT_EQ(run.items(), std::vector<std::string>{"red_flashlight"});
}

// Taking the key clears both flashlights out of the inventory, whichever of them are held, and
// leaves other items alone.
TEST(Room15, TheKeyTakesBothFlashlights) {
    struct Case {
        std::vector<std::string> held, left;
    };
    const Case cases[] = {
        {{"red_flashlight", "purple_flashlight"}, {"key"}},
        // one never used goes as well
        {{"purple_flashlight"}, {"key"}},
        {{}, {"key"}},
        {{"red_flashlight", "object_locked"}, {"key", "object_locked"}},
    };
    for (const auto& c : cases) {
        Room15Run run;
        run.openBag();
        for (auto& t : c.held) run.give(t);
        run.press(*run.c1().key);
        run.settle();
        auto items = run.items();
        // Sorted on both sides, because the slot an item ends up in is not the point here.
        std::sort(items.begin(), items.end());
        auto left = c.left;
        std::sort(left.begin(), left.end());
        EXPECT_EQ(items, left) << c.held.size() << " held";
    }
}

// Wheels go from 9 back to 0: twelve turns of the first leave 2 and three of the last leave 3,
// with a click for each of the fifteen turns. Hiding the lock does not reset them.
TEST(Room15, BagLockWheelsCountOnAndKeepTheirDigits) {
    Room15Run run;
    run.openBagLock();
    auto from = run.mark();
    run.turn(1, 12);
    run.turn(6, 3);
    EXPECT_EQ(run.code(), "200003");
    EXPECT_EQ(run.playedSince(from, "UICLICK"), 15);
    run.back();
    EXPECT_FALSE(run.c1().bag_lock->visible());
    run.press(*run.c1().bag);
    EXPECT_EQ(run.code(), "200003");
    // a text that is no digit starts again at 0
    run.c1().digits[2]->setText("?");
    // One turn takes the question mark to 0, not to 1, so the code reads as it did before.
    run.turn(3);
    EXPECT_EQ(run.code(), "200003");
}

// A code that is one digit off opens nothing, however long it stands. The turn that completes the
// code starts the pause, and the lock is still up at 0.4 s and gone at 0.6 s.
TEST(Room15, TheBagOpensHalfASecondAfterItsCode) {
    Room15Run run;
    run.openBagLock();
    run.dial("784308");
    run.h().seconds(1);
    EXPECT_TRUE(run.c1().bag_lock->visible());
    // The sixth wheel goes from 8 to 9 and completes the code without any separate confirming
    // press.
    run.turn(6);
    EXPECT_EQ(run.code(), "784309");
    // the wheels stop at once
    auto from = run.mark();
    run.turn(1);
    EXPECT_EQ(run.code(), "784309");
    EXPECT_TRUE(run.soundsSince(from).empty());
    run.h().seconds(0.4);
    EXPECT_TRUE(run.c1().bag_lock->visible());
    EXPECT_TRUE(run.c1().bag->visible());
    from = run.mark();
    // The bag is swapped for its open clip in the same stretch as the sound, and only then can the
    // key be reached.
    run.h().seconds(0.2);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Film"});
    EXPECT_FALSE(run.c1().bag_lock->visible());
    EXPECT_FALSE(run.c1().bag->visible());
    EXPECT_TRUE(run.c1().bag_open->visible());
    EXPECT_TRUE(run.reachable(*run.c1().key));
}

// Every spot is tried twice, with the wrong item merely carried and with it selected. In both
// cases the item stays in the inventory, nothing plays and the spot looks as before.
TEST(Room15, ItemUsesRefuseOtherItems) {
    struct Case {
        const char* what;
        std::function<void(Room15Run&)> setUp;
        std::function<DisplayObject&(Room15Run&)> spot;
        std::string wrong;
        std::function<bool(Room15Run&)> untouched;
    };
    const Case cases[] = {
        {"panel lock",
         [](Room15Run& r) {
             r.open(1);
             r.press(*r.c1().electricity_puzzle_btn);
         },
         [](Room15Run& r) -> DisplayObject& { return *r.c1().panel_btn; }, "red_flashlight",
         [](Room15Run& r) { return r.c1().panel_closed->visible() && r.c1().panel_btn->visible(); }},
        {"machine's hand",
         [](Room15Run& r) {
             // The machine has to be powered, or the hand would refuse any item for want of
             // lightning and the case would prove nothing about the item.
             r.powerMachine();
             r.open(5);
         },
         [](Room15Run& r) -> DisplayObject& { return *r.c5().hand_btn; }, "key",
         [](Room15Run& r) { return r.c5().hand_btn->visible() && !r.c5().object_inactive->visible(); }},
        {"light spot", [](Room15Run& r) { r.open(4); }, [](Room15Run& r) -> DisplayObject& { return *r.c4().btn_1; },
         "key",
         [](Room15Run& r) {
             for (auto* c : r.c4().clues())
                 if (c->visible()) return false;
             return true;
         }},
    };
    for (const auto& c : cases)
        for (bool selectWrong : {false, true}) {
            Room15Run run;
            c.setUp(run);
            run.give(c.wrong);
            if (selectWrong) run.select(c.wrong);
            auto from = run.mark();
            run.press(c.spot(run));
            // Clues are updated from frame to frame, so one frame is run before looking at them.
            run.h().frames(1);
            std::string label = std::string(c.what) + (selectWrong ? " with " + c.wrong : " with nothing");
            EXPECT_TRUE(c.untouched(run)) << label;
            EXPECT_TRUE(run.has(c.wrong)) << label;
            EXPECT_TRUE(run.soundsSince(from).empty()) << label;
        }
}

// The counterpart of the wrong item: the right one is selected, but without power in the machine
// it is neither taken nor used up.
TEST(Room15, TheHandWaitsForTheLightning) {
    Room15Run run;
    run.open(5);
    run.hold("object_locked");
    auto from = run.mark();
    run.press(*run.c5().hand_btn);
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_TRUE(run.has("object_locked"));
    EXPECT_TRUE(run.c5().hand_btn->visible());
    EXPECT_FALSE(run.scene().item_zapped->visible());
}

// Clips armed from the start are kept from taps by what lies over them.
TEST(Room15, CoveredClipsTakeNoTaps) {
    struct Case {
        const char* what;
        std::function<void(Room15Run&)> setUp;
        std::function<DisplayObject&(Room15Run&)> covered;
        std::function<bool(Room15Run&)> untouched;
    };
    const Case cases[] = {
        {"the object under the dome", [](Room15Run& r) { r.open(1); },
         [](Room15Run& r) -> DisplayObject& { return *r.c1().object_free; },
         [](Room15Run& r) { return r.items().empty() && r.c1().object_free->visible(); }},
        {"a cell under the panel's cover",
         [](Room15Run& r) {
             // The power is switched off so that the cover is the one thing in the way. Cell 3
             // could otherwise step into the gap at 4, and with the power on it would refuse
             // whether covered or not.
             r.solveColors();
             r.powerOff();
             r.back();
             r.open(1);
             r.press(*r.c1().electricity_puzzle_btn);
         },
         [](Room15Run& r) -> DisplayObject& { return *r.c1().cells[2]; },
         [](Room15Run& r) { return r.frames() == std::vector<int>{1, 1, 1, 3, 2, 2, 2}; }},
        {"the reset under the panel's cover",
         [](Room15Run& r) {
             // The reset works with the power on as well, so this case needs no trip to the desk.
             r.open(1);
             r.press(*r.c1().electricity_puzzle_btn);
         },
         [](Room15Run& r) -> DisplayObject& { return *r.c1().resetButton; },
         [](Room15Run& r) { return r.c1().counter == 1; }},
        // the hand lies over the clips of the zap, which take hits unseen
        {"the freed object before the zap", [](Room15Run& r) { r.open(5); },
         [](Room15Run& r) -> DisplayObject& { return *r.c5().object_free; },
         [](Room15Run& r) { return r.items().empty() && r.c5().object_free->visible(); }},
    };
    for (const auto& c : cases) {
        Room15Run run;
        c.setUp(run);
        auto& covered = c.covered(run);
        EXPECT_FALSE(run.reachable(covered)) << c.what;
        auto from = run.mark();
        run.press(covered);
        // Time is allowed for a pick-up to land, so that one started by mistake would show in the
        // inventory.
        run.settle();
        EXPECT_TRUE(c.untouched(run)) << c.what;
        EXPECT_TRUE(run.soundsSince(from).empty()) << c.what;
    }
}

// Until the colours are solved the switches do nothing, and the clips that show their positions
// are hidden. The power itself is on from the start, with the rays and the glass in place.
TEST(Room15, TheDesksSwitchesWaitForTheColours) {
    Room15Run run;
    run.open(2);
    auto& c = run.c2();
    auto from = run.mark();
    for (auto* s : {c.e_off.get(), c.e_on.get(), c.d_on.get(), c.d_off.get()}) run.press(*s);
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_TRUE(c.electricityOn);
    EXPECT_TRUE(run.scene().rays1->visible());
    EXPECT_TRUE(run.scene().glass->visible());
    for (auto* clip : {c.controls.get(), c.electricity_on.get(), c.electricity_off.get(), c.glass_dome_on.get(),
                       c.glass_dome_off.get()})
        EXPECT_FALSE(clip->visible()) << clip->name();
}

// Solving the colours shows the controls with both switches on. The puzzle is taken out of the
// display list but still held by the closeup, which is why it can be asked for its parent here.
TEST(Room15, TheSolvedColoursWakeTheDesk) {
    Room15Run run;
    run.solveColors();
    auto& c = run.c2();
    EXPECT_EQ(c.pColors->parent(), nullptr);
    EXPECT_FALSE(c.pColors->visible());
    for (auto* clip : {c.color_puzzle_comp.get(), c.controls.get(), c.electricity_on.get(), c.glass_dome_on.get()})
        EXPECT_TRUE(clip->visible()) << clip->name();
    EXPECT_FALSE(c.electricity_off->visible());
    EXPECT_FALSE(c.glass_dome_off->visible());
    EXPECT_TRUE(c.electricityOn);
    // the colour screen is done with
    auto from = run.mark();
    // The screen must not open the solved puzzle again.
    run.press(*c.colors_btn);
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_FALSE(c.pColors->visible());
}

// While the panel is unsolved the power can be switched back and forth, and the rays in the scene
// and in closeup 1 follow it. Lightning must not appear at this stage, even with the power on.
TEST(Room15, BeforeThePanelIsSolvedThePowerGoesOffAndOn) {
    Room15Run run;
    run.solveColors();
    auto& c = run.c2();
    struct Step {
        const char* what;
        bool on;  // press e_on, else e_off
        std::vector<std::string> sounds;
        bool powered;
    };
    // The steps build on each other, and a switch pressed towards the position it already has is
    // silent.
    const Step steps[] = {
        {"off", false, {"PowerOff"}, false},
        {"off again", false, {}, false},
        {"on", true, {"PowerOn"}, true},
        {"on again", true, {}, true},
        {"off once more", false, {"PowerOff"}, false},
    };
    for (const auto& s : steps) {
        auto from = run.mark();
        run.press(s.on ? *c.e_on : *c.e_off);
        EXPECT_EQ(run.soundsSince(from), s.sounds) << s.what;
        EXPECT_EQ(c.electricityOn, s.powered) << s.what;
        EXPECT_EQ(c.electricity_on->visible(), s.powered) << s.what;
        EXPECT_EQ(c.electricity_off->visible(), !s.powered) << s.what;
        EXPECT_EQ(run.c1().rays->visible(), s.powered) << s.what;
        EXPECT_EQ(run.scene().rays1->visible(), s.powered) << s.what;
        EXPECT_FALSE(run.c5().lightning->visible()) << s.what;
        EXPECT_FALSE(run.scene().electricity_on->visible()) << s.what;
    }
}

// Switching the power on again does not undo what was done on the panel; it only stops the pieces
// where they are.
TEST(Room15, PowerBackOnBeforeThePanelIsSolvedBlocksItAgain) {
    Room15Run run;
    run.openPanel();
    // The right-mover steps from 3 into the gap at 4, which leaves cell 3 empty.
    run.tapCell(3);
    EXPECT_EQ(run.frames(), (std::vector<int>{1, 1, 3, 1, 2, 2, 2}));
    // The first back closes the panel view and the second closeup 1, which clears the way to the
    // desk.
    run.back();
    run.back();
    run.open(2);
    run.powerOn();
    run.back();
    run.open(1);
    run.press(*run.c1().electricity_puzzle_btn);
    auto from = run.mark();
    // Apart from the power this move is allowed: the left-mover in 5 would jump over the piece in
    // 4 into the empty cell 3.
    run.tapCell(5);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"ToyCarNoMove"});
    EXPECT_EQ(run.frames(), (std::vector<int>{1, 1, 3, 1, 2, 2, 2}));
}

// With the panel solved, switching on brings the lightning and no rays, the reverse of what it did
// before. From then on both switches are dead, so the machine cannot lose its power again.
TEST(Room15, OnceThePanelIsSolvedThePowerStaysOnForGood) {
    Room15Run run;
    run.powerMachine();
    auto& c = run.c2();
    EXPECT_TRUE(c.electricityOn);
    EXPECT_TRUE(run.c5().lightning->visible());
    EXPECT_TRUE(run.scene().electricity_on->visible());
    EXPECT_FALSE(run.c1().rays->visible());
    EXPECT_FALSE(run.scene().rays1->visible());
    run.open(2);
    auto from = run.mark();
    run.powerOff();
    run.powerOn();
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_TRUE(c.electricityOn);
    EXPECT_TRUE(c.electricity_on->visible());
    EXPECT_FALSE(run.scene().rays1->visible());
}

// The dome does not depend on the power. Pressing towards down is silent while it is still down
// and does nothing after the lift, so the object, once freed, stays free.
TEST(Room15, TheDomeLiftsForGoodWhateverThePower) {
    for (bool powerOff : {false, true}) {
        Room15Run run;
        run.solveColors();
        auto& c = run.c2();
        if (powerOff) run.powerOff();
        auto from = run.mark();
        run.press(*c.d_on);
        EXPECT_TRUE(run.soundsSince(from).empty()) << powerOff;
        EXPECT_TRUE(c.glass_dome_on->visible()) << powerOff;
        run.press(*c.d_off);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Lift"}) << powerOff;
        run.press(*c.d_on);
        EXPECT_FALSE(c.glass_dome_on->visible()) << powerOff;
        EXPECT_TRUE(c.glass_dome_off->visible()) << powerOff;
        // The glass and the locked object exist twice, in the scene and in closeup 1, and both
        // copies must go.
        for (auto* gone : {run.scene().glass.get(), run.scene().object_locked.get(), run.c1().glass.get(),
                           run.c1().object_locked.get()})
            EXPECT_FALSE(gone->visible()) << powerOff << " " << gone->name();
        EXPECT_TRUE(run.scene().object_free->visible()) << powerOff;
        // The desk is closed first, and the object is then looked for in the other closeup, where
        // it can be taken.
        run.back();
        run.open(1);
        EXPECT_TRUE(run.reachable(*run.c1().object_free)) << powerOff;
    }
}

// A clue lasts as long as its flashlight stays selected and closeup 4 stays open. Using the light
// on the other spot moves the clue there, so no more than one is lit at a time.
TEST(Room15, CluesShowWhileTheirFlashlightIsSelected) {
    // The order follows the list clues() returns, one place on because NONE is 0: RED1 is 1 and
    // stands for clues[0].
    enum Clue { NONE, RED1, RED2, PURPLE1, PURPLE2 };
    struct Case {
        const char* what;
        const char* flashlight;
        int spot;
        std::function<void(Room15Run&)> then;
        Clue shown;  // on the frame after `then`
    };
    auto nothing = [](Room15Run&) {};
    // Selecting an item that is already selected drops the selection, which is how the deselected
    // case puts the red clue out.
    const Case cases[] = {
        {"red on spot 1", "red_flashlight", 1, nothing, RED1},
        {"red on spot 2", "red_flashlight", 2, nothing, RED2},
        {"purple on spot 1", "purple_flashlight", 1, nothing, PURPLE1},
        {"purple on spot 2", "purple_flashlight", 2, nothing, PURPLE2},
        {"red kept for a while", "red_flashlight", 1, [](Room15Run& r) { r.h().seconds(2); }, RED1},
        {"red deselected", "red_flashlight", 1, [](Room15Run& r) { r.select("red_flashlight"); }, NONE},
        {"red, then purple selected", "red_flashlight", 1, [](Room15Run& r) { r.hold("purple_flashlight"); }, NONE},
        {"purple, then red selected", "purple_flashlight", 2, [](Room15Run& r) { r.hold("red_flashlight"); }, NONE},
        {"red, then another item", "red_flashlight", 2, [](Room15Run& r) { r.hold("key"); }, NONE},
        {"red, then the other spot", "red_flashlight", 1, [](Room15Run& r) { r.press(*r.c4().btn_2); }, RED2},
        {"purple, then the other spot", "purple_flashlight", 2, [](Room15Run& r) { r.press(*r.c4().btn_1); }, PURPLE1},
        {"closeup 4 closed", "red_flashlight", 1, [](Room15Run& r) { r.back(); }, NONE},
        {"closeup 4 closed and opened again", "purple_flashlight", 1,
         [](Room15Run& r) {
             r.back();
             // A frame passes while the closeup is closed, so the clue goes out there and must not
             // return on opening.
             r.h().frames(1);
             r.open(4);
         },
         NONE},
    };
    for (const auto& c : cases) {
        Room15Run run;
        run.open(4);
        run.hold(c.flashlight);
        auto from = run.mark();
        run.press(c.spot == 1 ? *run.c4().btn_1 : *run.c4().btn_2);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"flashlight"}) << c.what;
        c.then(run);
        // The clues are compared only after this frame, since the rules that put them out need one
        // to run.
        run.h().frames(1);
        auto clues = run.c4().clues();
        for (int k = 0; k < 4; ++k) EXPECT_EQ(clues[k]->visible(), c.shown == k + 1) << c.what << ": " << clues[k]->name();
    }
}

// One back closes one layer, the innermost first, and the closeup goes last. The panel and the
// colour puzzle are shown by hand, so that four layers are open at once and their order can be
// seen.
TEST(Room15, BackClosesTheInnerLayersInOrder) {
    Room15Run run;
    run.open(1);
    run.press(*run.c1().couch_btn);
    run.press(*run.c1().bag);
    run.c1().electricityPuzzle->setVisible(true);
    run.c2().pColors->setVisible(true);
    DisplayObject* layers[] = {run.c1().bag_lock.get(), run.c1().couch_closeup.get(), run.c1().electricityPuzzle.get(),
                               run.c2().pColors.get()};
    // Closeup 1 has to stay open through all four backs; the fifth, on the next line, closes it.
    run.expectBacksHideInOrder(layers, run.c1());
    run.expectBackCloses(run.c1());
}

// Follows one zap along its clock, counted from the press on the hand. The checks fall at 0.25,
// 0.45, 1.35, 1.55, 2.35, 3.15 and 4.15 s, set between the changes and not on them, so that a
// frame more or less does not matter.
TEST(Room15, TheZapKeepsItsTimes) {
    Room15Run run;
    auto from = run.mark();
    // The mark was set before the whole road to the machine, so the whoosh is counted by name
    // among many other sounds.
    run.zap();
    auto& c = run.c5();
    EXPECT_EQ(run.playedSince(from, "Whoosh"), 1);
    EXPECT_TRUE(c.object_inactive->visible());
    EXPECT_FALSE(c.hand_btn->visible());
    EXPECT_FALSE(run.has("object_locked"));
    EXPECT_TRUE(run.scene().item_zapped->visible());
    EXPECT_FALSE(c.forcefield->visible());

    // The force field has just been shown and is almost transparent, while the freed object waits
    // at 1.1 times its size to shrink to 1 later.
    run.h().seconds(0.25);
    EXPECT_TRUE(c.forcefield->visible());
    EXPECT_NEAR(c.forcefield->alpha(), 0.01, 1e-9);
    EXPECT_DOUBLE_EQ(c.object_free->scaleX(), 1.1);
    from = run.mark();
    run.h().seconds(0.2);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Electr_burst"});

    // the freed object is not yet there to take
    run.h().seconds(0.9);
    // At 1.35 s the press on the object must not count, though its clip is already there.
    run.press(*c.object_free);
    EXPECT_FALSE(run.has("objRoom15"));
    double rising = c.object_zapped->alpha();
    EXPECT_GT(rising, 0.5);
    EXPECT_TRUE(run.scene().item_zapped->visible());

    // By 1.55 s the scene outside has changed from the zapped object to the freed one in the hand,
    // under its own force field.
    run.h().seconds(0.2);
    EXPECT_FALSE(run.scene().item_zapped->visible());
    EXPECT_TRUE(run.scene().object_free_hand->visible());
    EXPECT_TRUE(run.scene().forcefield->visible());
    // the fade-in alone would have reached 1 by 2.2 s: the fade-out has taken over
    run.h().seconds(0.8);
    EXPECT_LT(c.object_zapped->alpha(), 0.5);
    run.h().seconds(0.8);
    EXPECT_DOUBLE_EQ(c.object_zapped->alpha(), 0);
    EXPECT_DOUBLE_EQ(c.lightning->alpha(), 0);
    EXPECT_DOUBLE_EQ(c.object_free->alpha(), 1);
    EXPECT_DOUBLE_EQ(c.object_free->scaleX(), 1);
    EXPECT_DOUBLE_EQ(c.object_inactive->alpha(), 0);
    // The force field is the last to finish. The extra second also shows that the zapped object,
    // once faded out, does not come back.
    run.h().seconds(1);
    EXPECT_DOUBLE_EQ(c.forcefield->alpha(), 1);
    EXPECT_DOUBLE_EQ(c.object_zapped->alpha(), 0);
}

// Taking the freed object puts it in the first empty slot, freezes the inventory with the item at
// the height of that slot, shows the exit and plays the reward animation.
TEST(Room15, TheFreedObjectGoesToTheFirstFreeSlot) {
    struct Case {
        std::vector<std::string> held;
        int slot, specialY;
    };
    // The slot counts from 0, so two held items give slot 2 and five give slot 5. The heights
    // follow it at about 90 pixels a slot, from 49 through 230 to 501.
    const Case cases[] = {
        {{}, 0, 49},
        {{"red_flashlight", "key"}, 2, 230},
        {{"red_flashlight", "key", "purple_flashlight", "object_locked", "TestItemA"}, 5, 501},
    };
    for (const auto& c : cases) {
        Room15Run run;
        run.zap();
        // At 1.35 s the object could not yet be taken, as the test of the times shows, so the wait
        // goes past that.
        run.h().seconds(1.6);
        // Given only now, because the road to the zap uses up the key and the locked object; what
        // is held at the press is then exactly this list.
        for (auto& t : c.held) run.give(t);
        ASSERT_TRUE(Inventory::enabled);
        auto& c5 = run.c5();
        double x = c5.object_free->x(), y = c5.object_free->y();
        auto from = run.mark();
        run.press(*c5.object_free);
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"succ", "Collect"}));
        ASSERT_TRUE(Inventory::items[c.slot]);
        EXPECT_EQ(Inventory::items[c.slot]->type, "objRoom15");
        run.expectFlewFrom("objRoom15", x, y);
        run.expectFrozenAt(c.specialY);
        EXPECT_FALSE(c5.object_free->visible());
        EXPECT_FALSE(run.scene().object_free_hand->visible());
        EXPECT_TRUE(run.c1().exit_btn->visible());

        run.expectRewardGrows(*c5.animation, *c5.room15Target);
        // By now the animation has run out, so it must be hidden and no longer running.
        run.h().seconds(4.2);
        EXPECT_FALSE(c5.animation->visible());
        EXPECT_FALSE(c5.reward()->running());
    }
}

// The exit is out of reach until the freed object is taken, and pressing its place before that
// leaves the room in play.
TEST(Room15, TheExitOpensWithTheHandOver) {
    Room15Run run;
    run.open(1);
    EXPECT_FALSE(run.reachable(*run.c1().exit_btn));
    run.press(*run.c1().exit_btn);
    EXPECT_EQ(run.scene().roomState, "play");
    run.back();

    run.zap();
    run.h().seconds(1.6);
    run.press(*run.c5().object_free);
    run.back();
    run.open(1);
    ASSERT_TRUE(run.reachable(*run.c1().exit_btn));
    auto from = run.mark();
    run.press(*run.c1().exit_btn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Success"});
    EXPECT_EQ(run.scene().roomState, "over");
    // Taking the object had frozen the inventory, so leaving has to release it for the next room.
    // No back button may be left over either.
    EXPECT_TRUE(Inventory::enabled);
    EXPECT_FALSE(Main::backBtn);
    // The change of room follows after a delay, and 0.9 s is enough for it.
    run.h().seconds(0.9);
    EXPECT_EQ(quorvel::Game::_instance->currentRoom, 16);
}

// Timed work has to end with the room. Each case leaves at a moment when something is still due
// and then watches a value which that work would change.
TEST(Room15, LeavingMidWayLeavesNothingRunning) {
    struct Case {
        const char* moment;
        std::function<void(Room15Run&)> upTo;
        // what would still change if the room's work outlived it
        std::function<std::function<double()>(Room15Run&)> watch;
    };
    const Case cases[] = {
        {"the bag's pause",
         [](Room15Run& r) {
             r.openBagLock();
             // The code is dialled without the wait that openBag adds, so the room is left inside
             // the pause.
             r.dial("784309");
         },
         [](Room15Run& r) {
             auto lock = r.c1().bag_lock;
             return std::function<double()>([lock] { return lock->visible(); });
         }},
        {"the panel's pause",
         [](Room15Run& r) {
             r.openPanel();
             // Tapped out here because solvePanel would wait until the pause is over.
             for (int p : Room15Run::SOLUTION) r.tapCell(p);
         },
         [](Room15Run& r) {
             auto btn = r.c1().electricity_puzzle_btn;
             return std::function<double()>([btn] { return btn->visible(); });
         }},
        {"the colours' pause",
         [](Room15Run& r) {
             r.openColors();
             // The same floods as in solveColors, again without its wait.
             r.flood(1, 2, 2);
             for (int c : {4, 2, 5, 6}) r.flood(c, 0, 0);
         },
         [](Room15Run& r) {
             auto comp = r.c2().color_puzzle_comp;
             return std::function<double()>([comp] { return comp->visible(); });
         }},
        {"the zap",
         [](Room15Run& r) {
             r.zap();
             r.h().frames(30);
         },
         [](Room15Run& r) {
             auto zapped = r.c5().object_zapped, free = r.c5().object_free;
             return std::function<double()>([zapped, free] { return zapped->alpha() + 10 * free->scaleX(); });
         }},
        {"the reward animation",
         [](Room15Run& r) {
             r.zap();
             r.h().seconds(1.6);
             r.press(*r.c5().object_free);
             r.h().frames(30);
         },
         [](Room15Run& r) {
             return r.rewardWatch(*r.c5().animation);
         }},
        // a clue shown by hand after the room has gone: no rule of the room puts it out
        {"the clue rules",
         [](Room15Run& r) { r.open(4); },
         [](Room15Run& r) {
             auto clue = r.c4().red1;
             auto first = std::make_shared<bool>(true);
             return std::function<double()>([clue, first] {
                 // The first call lights the clue and later calls only read it. No flashlight is
                 // selected, so a rule still running would put the clue out and change the value.
                 if (std::exchange(*first, false)) clue->setVisible(true);
                 return clue->visible();
             });
         }},
    };
    for (const auto& c : cases) {
        Room15Run run;
        c.upTo(run);
        // the closeups outlive their scene here, so only cancelling can stop their work
        auto keep = run.scene().closeups;
        run.expectLeavingStopsEverything(c.watch(run), 16, c.moment);
    }
}

// For each screen size the hot spots are checked first, then closeup by closeup the things a
// player has to tap or read. Clips that normally appear later are shown by hand, which saves
// playing through the room.
TEST(Room15, WhatTheRoadTapsIsOnScreenOnEveryWidth) {
    using Things = std::function<std::vector<DisplayObject*>(Room15Run&)>;
    // The lists hold smart pointers to various clip types; this turns any of them into plain
    // pointers that can share one vector. The closeups keep the ownership.
    auto all = [](auto& list) {
        std::vector<DisplayObject*> v;
        for (auto& o : list) v.push_back(o.get());
        return v;
    };
    // Each entry pairs a closeup's number with a function that brings up one of its layers and
    // returns what has to be on screen. A closeup with two layers that cover each other has two
    // entries.
    const std::pair<int, Things> views[] = {
        {1, [&](Room15Run& r) -> std::vector<DisplayObject*> {
             auto& c = r.c1();
             std::vector<DisplayObject*> v{c.couch_btn.get(), c.electricity_puzzle_btn.get(), c.glass.get()};
             c.exit_btn->setVisible(true);
             v.push_back(c.exit_btn.get());
             c.couch_closeup->setVisible(true);
             c.bag_lock->setVisible(true);
             for (auto* o : all(c.wheels)) v.push_back(o);
             // The lock is hidden again once its wheels are listed, leaving the couch view for the
             // clips that lie in it.
             c.bag_lock->setVisible(false);
             v.insert(v.end(), {c.couch_flashlight.get(), c.bag.get(), c.key.get()});
             return v;
         }},
        {1, [&](Room15Run& r) -> std::vector<DisplayObject*> {
             auto& c = r.c1();
             c.electricityPuzzle->setVisible(true);
             std::vector<DisplayObject*> v = all(c.cells);
             v.insert(v.end(), {c.resetButton.get(), c.panel_btn.get()});
             return v;
         }},
        {2, [&](Room15Run& r) -> std::vector<DisplayObject*> {
             auto& c = r.c2();
             return {c.colors_btn.get(), c.e_on.get(), c.e_off.get(), c.d_on.get(), c.d_off.get()};
         }},
        {2, [&](Room15Run& r) -> std::vector<DisplayObject*> {
             auto& p = r.colors();
             p.setVisible(true);
             std::vector<DisplayObject*> v = all(p.buttons);
             // a chosen button grows
             for (auto* b : v) b->setScale(1.3);
             v.insert(v.end(), {p.gridArea.get(), p.moves_text.get()});
             return v;
         }},
        {3, [](Room15Run& r) -> std::vector<DisplayObject*> {
             r.c3().flashlight->setVisible(true);
             return {r.c3().drawer_btn.get(), r.c3().flashlight.get()};
         }},
        {4, [](Room15Run& r) -> std::vector<DisplayObject*> { return {r.c4().btn_1.get(), r.c4().btn_2.get()}; }},
        {5, [](Room15Run& r) -> std::vector<DisplayObject*> {
             return {r.c5().hand_btn.get(), r.c5().object_free.get()};
         }},
    };
    // The sizes go from 4:3, in two resolutions, through 16:9 to 20:9, so both narrow and wide
    // layouts are tried.
    const std::pair<int, int> screens[] = {{960, 720}, {1024, 768}, {1280, 720}, {1600, 720}};
    for (auto [w, hgt] : screens) {
        Room15Run run(14, {.screenWidth = w, .screenHeight = hgt});
        run.h().seconds(1);  // the entry zoom is over
        auto check = [&](DisplayObject& o) { EXPECT_EQ(run.outOfView(o), "") << w << "x" << hgt << " " << o.name(); };
        // The hot spots belong to the scene, so they are looked at before any closeup is opened.
        for (int k = 1; k <= 5; ++k) check(run.hotSpot(k));
        for (const auto& [k, things] : views) {
            run.open(k);
            for (auto* o : things(run)) check(*o);
            while (Main::backBtn) run.back();
        }
    }
}

}  // namespace room15test
