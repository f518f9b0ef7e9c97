/*
 * Checks the rules of room 11 one at a time, each on a fresh Room11Run so that no item or opened
 * door carries over. Most tests are tables whose rows hold small functions: one brings the room to
 * a certain moment, another picks the clip to press or the value to watch. The tests cover
 * pick-ups, refused items, the back button, the reward and its inventory slot, and leaving the
 * room while something is still moving.
 */
#include <functional>

#include "Room11Fixture.h"
#include "quorvel/Game.h"
#include "quorvel/rooms/RewardAnimation.h"

namespace room11test {

using quorvel::Main;
using runtime::DisplayObject;

TEST(Room11, PickUpsLeaveTheirPlaceOnce) {
    struct Case {
        const char* clip;
        const char* type;
        bool sceneMirror;  // the scene shows the same bucket
    };
    // The scene's bucket_water disappears with the closeup clip of the same name; taking either of
    // the other two items must leave it showing.
    const Case cases[] = {
        {"crawbar", "Room8Crawbar", false},
        {"bucket_water", "Room8BcktEmpety", true},
        {"bucket_acid", "Room8BcktEmpety2", false},
    };
    for (const auto& c : cases) {
        Room11Run run;
        run.open(3);
        auto clip = run.c3().child(c.clip);
        auto inv = Inventory::_instance;
        run.press(*clip);
        EXPECT_FALSE(clip->visible()) << c.clip;
        // Read straight after the press, because the item's starting place is only there before
        // its flight moves it.
        auto* item = run.item(c.type);
        ASSERT_NE(item, nullptr) << c.clip;
        // it flies in from where the clip lay, read as game coordinates
        EXPECT_EQ(item->x(), clip->x() - inv->x()) << c.clip;
        // The item is placed relative to the inventory, so the inventory's own position is
        // subtracted: a clip at y 400 with the inventory at y 50 would start at 350.
        EXPECT_EQ(item->y(), clip->y() - inv->y()) << c.clip;
        if (c.sceneMirror) EXPECT_FALSE(run.scene().bucket_water->visible());
        else EXPECT_TRUE(run.scene().bucket_water->visible()) << c.clip;
        run.h().seconds(0.7);
        // A second press on the emptied place must not add a second item, hence the comparison
        // with a list of exactly one.
        run.press(*clip);
        EXPECT_EQ(run.items(), std::vector<std::string>{c.type}) << c.clip;
    }
}

TEST(Room11, HotSpotsRefuseWithoutTheirItem) {
    struct Case {
        const char* what;
        int closeup;
        std::function<void(Room11Run&)> setUp;  // after the closeup is open
        // The lambdas for this field spell out their return type; without it they would deduce a
        // value instead of a reference to the clip on the stage.
        std::function<DisplayObject&(Room11Run&)> spot;
        std::string wrong;  // an item that is not the one needed
        std::function<bool(Room11Run&)> untouched;
    };
    const Case cases[] = {
        {"trunk", 1, [](Room11Run& r) { r.press(*r.c1().moskvich_btn); },
         [](Room11Run& r) -> DisplayObject& { return *r.c1().trunk_btn; }, "Room8BcktBlue",
         [](Room11Run& r) { return r.c1().car_trunk_closed->visible() && r.c1().hose->visible(); }},
        {"panel cover", 1, [](Room11Run& r) { r.press(*r.c1().panel_btn); },
         [](Room11Run& r) -> DisplayObject& { return *r.c1().wire_puzzle_btn; }, "Room8BcktGreen",
         [](Room11Run& r) { return r.c1().panel_cover->visible() && !r.c1().electricPuzzle->visible(); }},
        {"hose socket", 2, [](Room11Run&) {}, [](Room11Run& r) -> DisplayObject& { return *r.c2().Hose_btn; },
         "Room8Crawbar", [](Room11Run& r) { return !r.c2().hose->visible() && !r.scene().hose_on->visible(); }},
        {"bucket stand", 2,
         [](Room11Run& r) {
             // Fits the hose first, so that the refusal below can only come from the wrong bucket
             // and not from a missing hose.
             r.give("Room8Hose");
             r.select("Room8Hose");
             r.press(*r.c2().Hose_btn);
         },
         [](Room11Run& r) -> DisplayObject& { return *r.c2().Bucket_btn; }, "Room8BcktEmpety",
         [](Room11Run& r) { return !r.c2().bucket_empty->visible() && !r.scene().bucket_acid->visible(); }},
        // the right bucket, but no hose to fill it yet
        {"bucket stand before the hose", 2, [](Room11Run&) {},
         [](Room11Run& r) -> DisplayObject& { return *r.c2().Bucket_btn; }, "Room8BcktEmpety2",
         [](Room11Run& r) { return !r.c2().bucket_empty->visible() && !r.scene().bucket_acid->visible(); }},
        {"tap", 4, [](Room11Run&) {}, [](Room11Run& r) -> DisplayObject& { return *r.c4().water_btn; },
         "Room8BcktEmpety2", [](Room11Run& r) { return !r.has("Room8BcktBlue"); }},
    };
    for (const auto& c : cases)
        for (bool selectWrong : {false, true}) {
            // The wrong item is in the inventory in both rounds, and only its selection differs. A
            // spot that looked at what is held rather than at what is selected would show up in
            // the first round.
            Room11Run run;
            run.open(c.closeup);
            c.setUp(run);
            run.give(c.wrong);
            if (selectWrong) run.select(c.wrong);
            auto from = run.mark();
            run.press(c.spot(run));
            std::string label = std::string(c.what) + (selectWrong ? " with " + c.wrong : " with nothing");
            EXPECT_TRUE(c.untouched(run)) << label;
            EXPECT_TRUE(run.has(c.wrong)) << label;
            // A refusal leaves the selection as it was, so the player can go straight on to
            // another spot.
            EXPECT_EQ(Inventory::getSelectedType(), selectWrong ? c.wrong : "na") << label;
            EXPECT_TRUE(run.soundsSince(from).empty()) << label;
        }
}

TEST(Room11, HotSpotsActOnThePress) {
    Room11Run run;
    run.open(1);
    // The pointer leaves the spot before it is released, so a handler waiting for a full click
    // would miss this press.
    run.pressAndSlideOff(*run.c1().moskvich_btn);
    EXPECT_TRUE(run.c1().moskvich_closeup->visible());
    run.give("Room8Crawbar");
    run.select("Room8Crawbar");
    run.pressAndSlideOff(*run.c1().trunk_btn);
    EXPECT_TRUE(run.scene().trunk_open->visible());
    EXPECT_FALSE(run.c1().trunk_closed->visible());
    EXPECT_FALSE(run.has("Room8Crawbar"));
}

TEST(Room11, BackClosesTheInnerLayersInOrder) {
    Room11Run run;
    run.open(1);
    auto& c = run.c1();
    // Listed from the innermost view outwards, which is the order in which the back button has to
    // hide them.
    DisplayObject* layers[] = {c.powerPuzzle.get(), c.cage_closeup.get(), c.electricPuzzle.get(), c.panel_closeup.get(),
                               c.moskvich_closeup.get()};
    // All five views are shown together, a state normal play does not need, so that a single run
    // can check the whole order.
    for (auto* l : layers) l->setVisible(true);
    run.expectBacksHideInOrder(layers, c);
    run.expectBackCloses(c);
}

TEST(Room11, TheCageOpenedOnceStaysOpen) {
    Room11Run run;
    run.reachCage();
    run.solveValves();
    run.back();  // cage view
    EXPECT_FALSE(run.c1().cage_closeup->visible());
    // The cage view is closed with the life form still inside. On return the button that used to
    // bring up the valves must take the life form instead of showing the solved puzzle again.
    run.press(*run.c1().cage_closeup_btn);
    EXPECT_TRUE(run.c1().unlock_cage_btn->visible());
    run.press(*run.c1().unlock_cage_btn);
    EXPECT_FALSE(run.c1().powerPuzzle->visible());
    EXPECT_TRUE(run.c1().room11Complete);
    EXPECT_TRUE(run.has("objRoom11"));
}

TEST(Room11, TheLifeFormGoesToTheFirstFreeSlot) {
    struct Case {
        std::vector<std::string> held;
        int slot, specialY;
    };
    // The frame starts at y 49 and moves 90.5 down for each slot, so slot 2 gives 49 + 2 * 90.5 =
    // 230.
    const Case cases[] = {
        {{}, 0, 49},
        {{"Room8Crawbar", "Room8Hose"}, 2, 230},
    };
    for (const auto& c : cases) {
        Room11Run run;
        run.reachCage();
        run.solveValves();
        // Given only now, after the presses that need the inventory, so that the items fill the
        // first slots and push the life form to the next one.
        for (auto& t : c.held) run.give(t);
        // Makes sure that the frozen inventory seen below is the work of this press.
        ASSERT_TRUE(Inventory::enabled);
        auto from = run.mark();
        run.press(*run.c1().object_room11);
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"succ", "Collect"}));
        ASSERT_TRUE(Inventory::items[c.slot]);
        EXPECT_EQ(Inventory::items[c.slot]->type, "objRoom11");
        run.expectFrozenAt(c.specialY);
        EXPECT_TRUE(run.c1().room11Complete);
        EXPECT_FALSE(run.c1().object_room11->visible());
        EXPECT_FALSE(run.c1().unlock_cage_btn->visible());
        EXPECT_FALSE(run.scene().door_closed->visible());
        // The way out is shown in two places, the scene and closeup 5, and both must open.
        EXPECT_FALSE(run.c5().door_closed->visible());

        auto& anim = *run.c1().animation;
        EXPECT_TRUE(anim.visible());
        EXPECT_DOUBLE_EQ(run.c1().room11Target->alpha(), 0);
        run.h().seconds(1.8);
        EXPECT_DOUBLE_EQ(run.c1().room11Target->scaleX(), 0.8);
        // 1.8 + 4.2 makes six seconds after the press, by which time the animation must have
        // hidden itself and stopped.
        run.h().seconds(4.2);
        EXPECT_FALSE(anim.visible());
        EXPECT_FALSE(run.c1().reward()->running());
    }
}

TEST(Room11, TheExitWaitsForTheLifeForm) {
    Room11Run run;
    run.open(5);
    run.press(*run.c5().exit_btn);
    // The refused exit changes nothing: the room is still in play, closeup 5 still attached and
    // the back button still there.
    EXPECT_EQ(run.scene().roomState, "play");
    EXPECT_EQ(run.c5().parent(), &run.scene());
    EXPECT_TRUE(Main::backBtn);
}

TEST(Room11, LeavingMidWayLeavesNothingRunning) {
    struct Case {
        const char* moment;
        std::function<void(Room11Run&)> upTo;
        // what would still move if the room's work outlived it
        std::function<std::function<double()>(Room11Run&)> watch;
    };
    const Case cases[] = {
        {"the pause after the lamps",
         [](Room11Run& r) { r.lightLamps(); },
         [](Room11Run& r) {
             // The clip is captured by value, so the watcher can still read it after the room has
             // gone.
             auto door = r.c1().door_closed;
             return std::function<double()>([door] { return door->visible() ? 1.0 : 0.0; });
         }},
        {"a valve turn",
         [](Room11Run& r) {
             r.reachCage();
             r.press(*r.c1().unlock_cage_btn);
             // Valve 3 alone does not solve the puzzle, so the room is left with a plain turn in
             // progress.
             r.press(*r.c1().powerPuzzle->valves[2]);
         },
         [](Room11Run& r) {
             auto valve = r.c1().powerPuzzle->valves[2];
             return std::function<double()>([valve] { return valve->rotation(); });
         }},
        {"the reward animation",
         [](Room11Run& r) {
             r.reachCage();
             r.solveValves();
             r.press(*r.c1().object_room11);
             r.h().frames(30);
         },
         [](Room11Run& r) {
             return r.rewardWatch(*r.c1().animation);
         }},
    };
    for (const auto& c : cases) {
        Room11Run run;
        c.upTo(run);
        // the closeup outlives its scene here, so only cancelling can stop its work
        auto keep = run.scene().closeups[0];
        // The watcher is built before the room is left, while the closeup can still be reached
        // through the scene.
        run.expectLeavingStopsEverything(c.watch(run), 12, c.moment);
    }
}

}  // namespace room11test
