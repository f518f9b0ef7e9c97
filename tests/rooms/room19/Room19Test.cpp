/*
 * Plays room 19 through simulated presses and drags, then compares clip visibility, sounds,
 * inventory and completion flags with what the room promises. Each run of a case builds a new
 * Room19Run, so nothing carries over from one to the next. The early tests take pick-ups, item
 * uses and overlays one at a time. The later ones chain the four steps engine, rope, route and
 * steering, wait out the delayed completion check, and follow the hand-over through the reward to
 * the exit and room 20. A step has to start with no closeup open, so closeAll runs between steps;
 * the last test leaves the room while work is still pending.
 */
#include <functional>

#include "Room19Fixture.h"
#include "quorvel/Game.h"
#include "quorvel/rooms/RewardAnimation.h"
#include "runtime/Stage.h"

namespace room19test {

using quorvel::Main;
using runtime::DisplayObject;
using Objects = std::vector<DisplayObject*>;

// A flag raised at the start would let a later test pass without its step, so both the scene's
// clips and their counterparts inside the closeups are checked here.
TEST(Room19, StartsWithTheYachtMooredAndEveryLockShut) {
    Room19Run run;
    auto& s = run.scene();
    // The clip's name goes into the message because a failure inside a loop would not otherwise
    // tell which clip was wrong.
    for (DisplayObject* c : Objects{s.exit_btn.get(), s.animation.get(), s.chest_open.get(),
                    s.ignition_key.get(), s.engine_on.get(), s.steering_unlocked.get(), s.route_set.get()})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_TRUE(s.rope->visible());
    EXPECT_TRUE(s.cover1->visible());
    EXPECT_FALSE(s.room19Completed);

    auto& c1 = run.c1();
    for (auto* c : {c1.key_closeup.get(), c1.key_off.get(), c1.key_on.get(), c1.engine_on.get(),
                    c1.steering_unlocked.get(), c1.route_set.get(), c1.lever_on.get(), c1.puzzle_end.get(),
                    c1.ignition_key_off.get(), c1.ignition_key_on.get()})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_TRUE(c1.rope->visible());
    for (auto* c : {run.c2().trunk_closed.get(), run.c2().key.get(), run.c2().puzzle_lock1.get(),
                    run.c2().puzzle_lock2.get(), run.c4().door_closed.get(), run.c4().knife.get(),
                    run.c4().screen_off.get()})
        EXPECT_TRUE(c->visible()) << c->name();

    // every overlay made hidden; the cabin view made last, on top
    for (DisplayObject* o : Objects{run.c1().compassPzl.get(), run.c2().chestPzl.get(),
                    run.c3().diskPzl.get(), run.c4().unlockPzl.get(), run.c4().NavPzl.get(), &run.cabin()})
        EXPECT_FALSE(o->visible()) << o->name();
    // Sibling order decides which overlay covers which: the lock lies under NavPzl, and
    // numChildren() - 1 is the front place, held by the cabin view.
    auto& c4 = run.c4();
    EXPECT_LT(c4.getChildIndex(c4.unlockPzl.get()), c4.getChildIndex(c4.NavPzl.get()));
    EXPECT_EQ(c4.getChildIndex(c4.bedrmCloseup.get()), c4.numChildren() - 1);
    // Compares addresses: the cabin has to point back at this very closeup 4.
    EXPECT_EQ(run.cabin().main, &c4);

    // The fixture's unlockSteering presses columns 2, 2 and 3 as a fixed list, which reaches the
    // disk puzzle only from these starting frames. k counts from 1, as the press list does, hence
    // the k - 1 for the arrays.
    int frames[] = {2, 1, 1, 3};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(run.c3().columns[k - 1]->currentFrame(), frames[k - 1]) << "p" << k;
}

// One loop serves three items: bring the room to where the item shows, press its spot, then press
// the same spot again to prove that it gives nothing more.
TEST(Room19, PickUpsHappenOnceFromTheirOwnPlaces) {
    struct Case {
        const char* type;
        // The table holds functions instead of objects because the room's objects exist only once
        // a run has been built, and each case builds its own.
        std::function<void(Room19Run&)> reach;
        // The lambdas below spell out DisplayObject& as their return type; a deduced type would
        // drop the reference and try to return a copy of the object.
        std::function<DisplayObject&(Room19Run&)> spot;
        std::function<DisplayObject&(Room19Run&)> clip;  // hidden by the pick-up
        int x, y;                                        // where it flies in from, in game coordinates
    };
    const Case cases[] = {
        {"room19Knife", [](Room19Run& r) { r.open(4); },
         [](Room19Run& r) -> DisplayObject& { return *r.c4().knife_btn; },
         [](Room19Run& r) -> DisplayObject& { return *r.c4().knife; }, 602, 442},
        {"room19Key",
         [](Room19Run& r) {
             r.open(2);
             // Called directly, so this case does not depend on the chest's sliding solution.
             r.c2().puzzleComplete();
         },
         [](Room19Run& r) -> DisplayObject& { return *r.c2().chest_btn; },
         [](Room19Run& r) -> DisplayObject& { return *r.c2().key; }, 426, 307},
        {"room19Wheel",
         [](Room19Run& r) {
             r.open(4);
             // Shows the cabin without going through the door's lock, which has tests of its own.
             r.cabin().setVisible(true);
             r.press(*r.cabin().drawers_btn);
             // The first press on this button only opens the drawer. The press in the loop below
             // is the second one, and that is what takes the wheel.
             r.press(*r.cabin().drawer2_btn);
         },
         [](Room19Run& r) -> DisplayObject& { return *r.cabin().drawer2_btn; },
         [](Room19Run& r) -> DisplayObject& { return *r.cabin().wheel; }, 0, 0},
    };
    for (const auto& c : cases) {
        Room19Run run;
        c.reach(run);
        auto& clip = c.clip(run);
        // Without this check a clip that never appeared would satisfy the "hidden by the pick-up"
        // test below.
        ASSERT_TRUE(clip.visible()) << c.type;
        auto from = run.mark();
        run.press(c.spot(run));
        EXPECT_FALSE(clip.visible()) << c.type;
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Collect"}) << c.type;
        auto* item = run.item(c.type);
        ASSERT_NE(item, nullptr) << c.type;
        auto inv = Inventory::_instance;
        int x = c.x, y = c.y;
        // The wheel's zeroes in the table are not used; its place is worked out from the button
        // here.
        if (std::string(c.type) == "room19Wheel") {
            // from the drawer's button, its place read as game coordinates
            x = int(run.cabin().drawer2_btn->x() - 175);
            y = int(run.cabin().drawer2_btn->y());
        }
        // An item's position is relative to the inventory, so the inventory's own position is
        // taken off: the knife from (602, 442) starts at 602 - inv->x() and 442 - inv->y().
        EXPECT_EQ(item->x(), x - inv->x()) << c.type;
        EXPECT_EQ(item->y(), y - inv->y()) << c.type;
        run.settle();
        from = run.mark();
        run.press(c.spot(run));
        // Compares the whole list, so a second copy of the item would fail as well as a missing
        // one.
        EXPECT_EQ(run.items(), std::vector<std::string>{c.type}) << c.type;
        EXPECT_TRUE(run.soundsSince(from).empty()) << c.type;
    }
}

// The wrong item must change neither the closeup nor the scene, must make no sound and must stay
// in the inventory.
TEST(Room19, ItemUsesRefuseWithoutTheirItem) {
    struct Case {
        const char* what;
        std::function<void(Room19Run&)> reach;
        std::function<DisplayObject&(Room19Run&)> spot;
        const char* wrong;
        // Looks at the scene's clips too where the use has a counterpart there, since a use that
        // updated only one of the two would leave them disagreeing.
        std::function<bool(Room19Run&)> untouched;
    };
    const Case cases[] = {
        {"ignition",
         [](Room19Run& r) {
             r.open(1);
             r.press(*r.c1().key_closeup_btn);
         },
         [](Room19Run& r) -> DisplayObject& { return *r.c1().key_btn; }, "room19Knife",
         [](Room19Run& r) {
             return !r.c1().key_off->visible() && !r.scene().ignition_key->visible() && !r.scene().engine_on->visible();
         }},
        {"rope", [](Room19Run& r) { r.open(1); }, [](Room19Run& r) -> DisplayObject& { return *r.c1().rope_btn; },
         "room19Key", [](Room19Run& r) { return r.c1().rope->visible() && r.scene().rope->visible(); }},
        {"chest's wheel socket",
         [](Room19Run& r) {
             r.open(2);
             r.press(*r.c2().chest_btn);
         },
         [](Room19Run& r) -> DisplayObject& { return *r.chest().puzzle_btn; }, "room19Key",
         [](Room19Run& r) {
             // The socket's button has to stay visible, or the right item could no longer be used
             // on it after a refusal.
             return !r.chest().items[0]->visible() && r.chest().puzzle_btn->visible() &&
                    r.c2().puzzle_lock1->visible() && !r.chest().started();
         }},
    };
    for (const auto& c : cases)
        for (bool selectWrong : {false, true}) {
            Room19Run run;
            c.reach(run);
            run.give(c.wrong);
            if (selectWrong) run.select(c.wrong);
            auto from = run.mark();
            run.press(c.spot(run));
            std::string label = std::string(c.what) + (selectWrong ? " with the wrong item" : " with nothing");
            EXPECT_TRUE(c.untouched(run)) << label;
            EXPECT_TRUE(run.has(c.wrong)) << label;
            EXPECT_TRUE(run.soundsSince(from).empty()) << label;
        }
}

// The ignition takes two presses on the same button. The first needs the key selected and uses it
// up; the second turns it and must not look at the selection, so one pass makes that press with
// the knife selected.
TEST(Room19, TheKeyGoesInThenTurnsWhateverIsHeld) {
    for (const char* held : {"", "room19Knife"}) {
        Room19Run run;
        run.give("room19Key");
        run.open(1);
        run.press(*run.c1().key_closeup_btn);
        run.select("room19Key");
        auto from = run.mark();
        run.press(*run.c1().key_btn);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Film"});
        EXPECT_FALSE(run.has("room19Key"));
        EXPECT_TRUE(run.c1().key_off->visible());
        EXPECT_TRUE(run.c1().ignition_key_off->visible());
        EXPECT_TRUE(run.scene().ignition_key->visible());
        // Putting the key in must not start the engine by itself.
        EXPECT_FALSE(run.scene().engine_on->visible());

        if (*held) {
            run.give(held);
            run.select(held);
        }
        from = run.mark();
        run.press(*run.c1().key_btn);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"CarStart"}) << held;
        EXPECT_FALSE(run.c1().key_off->visible());
        EXPECT_FALSE(run.c1().ignition_key_off->visible());
        EXPECT_TRUE(run.c1().key_on->visible());
        EXPECT_TRUE(run.c1().ignition_key_on->visible());
        EXPECT_TRUE(run.c1().engine_on->visible());
        EXPECT_TRUE(run.scene().engine_on->visible());
        // The turn must not use up or deselect what happens to be held.
        if (*held) {
            EXPECT_EQ(Inventory::getSelectedType(), held);
        }

        // inert from then on
        from = run.mark();
        run.press(*run.c1().key_btn);
        EXPECT_TRUE(run.soundsSince(from).empty()) << held;
    }
}

TEST(Room19, TheKnifeCutsTheRopeOnce) {
    Room19Run run;
    auto from = run.mark();
    run.cutRope();
    EXPECT_TRUE(run.playedSince(from, "Film"));
    EXPECT_FALSE(run.c1().rope->visible());
    EXPECT_FALSE(run.scene().rope->visible());
    EXPECT_FALSE(run.has("room19Knife"));
    // A second knife, selected again, shows that the cut rope no longer takes items: the knife
    // stays and nothing sounds.
    run.give("room19Knife");
    run.select("room19Knife");
    from = run.mark();
    run.press(*run.c1().rope_btn);
    EXPECT_TRUE(run.has("room19Knife"));
    EXPECT_TRUE(run.soundsSince(from).empty());
}

// The pointer does not stay on the button for its release, so a handler waiting for a complete
// click would miss both of these.
TEST(Room19, HotSpotsActOnThePress) {
    Room19Run run;
    run.open(4);
    run.pressAndSlideOff(*run.c4().knife_btn);
    EXPECT_FALSE(run.c4().knife->visible());
    run.pressAndSlideOff(*run.c4().door_btn);
    EXPECT_TRUE(run.lock().visible());
}

// The same door button has two outcomes: it shows the lock while the door is shut and the cabin
// afterwards, never both at once.
TEST(Room19, TheDoorLeadsToTheCabinOnceUnlocked) {
    Room19Run run;
    run.open(4);
    run.press(*run.c4().door_btn);
    EXPECT_TRUE(run.lock().visible());
    EXPECT_FALSE(run.cabin().visible());
    run.back();
    // Stands in for the tap solution, which UnlockPuzzleTest.cpp plays in full.
    run.c4().unlockComplete();
    EXPECT_FALSE(run.lock().visible());
    EXPECT_FALSE(run.c4().door_closed->visible());
    auto from = run.mark();
    run.press(*run.c4().door_btn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
    EXPECT_TRUE(run.cabin().visible());
    EXPECT_FALSE(run.lock().visible());
}

TEST(Room19, TheDrawersOpenOnceEach) {
    Room19Run run;
    run.open(4);
    auto& cab = run.cabin();
    cab.setVisible(true);
    run.press(*cab.drawers_btn);
    ASSERT_TRUE(cab.drawers_closeup->visible());
    auto from = run.mark();
    run.press(*cab.drawer1_btn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"MovePainting"});
    EXPECT_TRUE(cab.drawer1->visible());
    EXPECT_TRUE(cab.closeup_drawer1->visible());
    from = run.mark();
    run.press(*cab.drawer1_btn);
    EXPECT_TRUE(run.soundsSince(from).empty());
    // Drawer 1 holds nothing to take, so pressing it again neither sounds nor adds an item.
    EXPECT_TRUE(run.items().empty());

    run.press(*cab.drawer2_btn);
    EXPECT_TRUE(cab.drawer2->visible());
    EXPECT_TRUE(cab.closeup_drawer2->visible());
    EXPECT_TRUE(cab.wheel->visible());
    // Opening drawer 2 reveals the wheel but must not collect it in the same press.
    EXPECT_TRUE(run.items().empty());
}

// The layers belong to closeups 1, 2 and 4, yet only closeup 4 is open. All are made visible at
// once to show that back follows one fixed order and hides one layer at a time, in the order of
// this array.
TEST(Room19, BackClosesTheInnerLayersInOrder) {
    Room19Run run;
    auto& c1 = run.c1();
    auto& c4 = run.c4();
    run.open(4);
    DisplayObject* layers[] = {c1.key_closeup.get(),          c1.compassPzl.get(), run.c2().chestPzl.get(),
                               run.cabin().drawers_closeup.get(), c4.unlockPzl.get(), c4.NavPzl.get(),
                               c4.bedrmCloseup.get()};
    for (auto* l : layers) l->setVisible(true);
    run.expectBacksHideInOrder(layers, c4);
    // With the inner layers gone, the next back closes the closeup itself.
    run.expectBackCloses(c4);
}

// Reaches the layers by presses instead of setVisible, and checks that three backs are needed:
// drawers, cabin, closeup.
TEST(Room19, BackInTheCabinClosesTheDrawersFirst) {
    Room19Run run;
    run.open(4);
    run.c4().unlockComplete();
    run.press(*run.c4().door_btn);
    run.press(*run.cabin().drawers_btn);
    run.back();
    EXPECT_FALSE(run.cabin().drawers_closeup->visible());
    EXPECT_TRUE(run.cabin().visible());
    run.back();
    EXPECT_FALSE(run.cabin().visible());
    // A closeup counts as open while it has the scene as its parent, so this tells hiding the
    // cabin apart from closing closeup 4.
    EXPECT_EQ(run.c4().parent(), &run.scene());
    run.back();
    EXPECT_EQ(run.c4().parent(), nullptr);
}

// The disk puzzle is not a layer of its own for back: a single back closes closeup 3 and leaves
// the puzzle's visible flag as it was.
TEST(Room19, TheDiskPuzzleIsPartOfItsCloseup) {
    Room19Run run;
    run.open(3);
    run.disks().setVisible(true);
    run.back();
    EXPECT_EQ(run.c3().parent(), nullptr);
    EXPECT_TRUE(run.disks().visible());
}

// ---- departure

struct Step {
    // Pairs a step with its name, so that orders of steps can be listed as data. The name also
    // serves TheHandOverBacksOutOfWhatIsOpen, where a case's text must begin with the name of its
    // step.
    const char* name;
    void (Room19Run::*run)();
};
const Step engine{"engine", &Room19Run::startEngine}, rope{"rope", &Room19Run::cutRope},
    route{"route", &Room19Run::setRoute}, steering{"steering", &Room19Run::unlockSteering};

// Each of the four steps comes last in one of the orders, so each one's own completion check has
// to be able to trigger the hand-over.
TEST(Room19, TheYachtIsHandedOverOnceAllFourStepsAreDone) {
    const std::vector<Step> orders[] = {
        {engine, rope, route, steering},
        {steering, route, rope, engine},
        {rope, steering, engine, route},
        {route, engine, steering, rope},
    };
    for (const auto& order : orders) {
        Room19Run run;
        std::string trail;
        for (size_t i = 0; i < order.size(); ++i) {
            trail += std::string(order[i].name) + " ";
            (run.*order[i].run)();
            // Long enough for the half-second pause before the completion check to run out, so the
            // flag below reflects this step.
            run.h().seconds(1.1);
            bool last = i + 1 == order.size();
            // Compared with `last` after every step, which catches a hand-over that comes early as
            // well as one that never comes.
            EXPECT_EQ(run.scene().room19Completed, last) << trail;
            EXPECT_EQ(run.has("room19obj"), last) << trail;
            run.closeAll();
        }
        EXPECT_EQ(fixture::plays(run.h(), "succ"), 1) << trail;
        // a later check changes nothing
        auto from = run.mark();
        // Calls the check again by hand with all four steps still done; it has to notice that the
        // yacht was already given.
        run.scene().room19Complete();
        EXPECT_TRUE(run.soundsSince(from).empty()) << trail;
        EXPECT_EQ(run.items(), std::vector<std::string>{"room19obj"}) << trail;
    }
}

// Steering and route are finished first. Engine and rope then follow so closely that both their
// delayed checks run with all four steps done, and only one of them may hand over the yacht.
TEST(Room19, TwoStepsEndingTogetherHandOverOnce) {
    Room19Run run;
    run.unlockSteering();
    run.h().seconds(0.6);
    run.closeAll();
    run.setRoute();
    run.h().seconds(1.1);
    run.closeAll();
    // Given ahead of time so that only a back, a select and a press separate the engine from the
    // rope.
    run.give("room19Knife");
    run.startEngine();
    // Closes only the ignition view; closeup 1 stays open, so the rope can be pressed without
    // opening it again.
    run.back();
    run.select("room19Knife");
    run.press(*run.c1().rope_btn);  // within half a second of the engine
    run.h().seconds(0.6);
    EXPECT_TRUE(run.scene().room19Completed);
    EXPECT_EQ(fixture::plays(run.h(), "succ"), 1);
    EXPECT_EQ(run.items(), std::vector<std::string>{"room19obj"});
}

// The room closes what the player has open before the reward is shown. Each case finishes with a
// different step, because each step leaves something different open.
TEST(Room19, TheHandOverBacksOutOfWhatIsOpen) {
    struct Case {
        const char* last;
        std::function<void(Room19Run&)> step;
        int clicks;  // the completion's two backs
        std::function<bool(Room19Run&)> after;
    };
    // The click counts are part of the check: the rope leaves only closeup 1 open, with no inner
    // view, and still expects two clicks, just as the engine does with its ignition view.
    const Case cases[] = {
        {"engine, in the ignition view", [](Room19Run& r) { r.startEngine(); }, 2,
         [](Room19Run& r) { return !r.c1().key_closeup->visible() && !r.c1().parent() && !Main::backBtn; }},
        {"rope", [](Room19Run& r) { r.cutRope(); }, 2, [](Room19Run& r) { return !r.c1().parent() && !Main::backBtn; }},
        {"route", [](Room19Run& r) { r.setRoute(); }, 3,  // and the compass's own "Click"
         [](Room19Run& r) { return !r.c1().parent() && !r.compass().visible(); }},
        {"steering", [](Room19Run& r) { r.unlockSteering(); }, 2,
         [](Room19Run& r) { return !r.c3().parent() && !Main::backBtn; }},
    };
    const Step all[] = {engine, rope, route, steering};
    for (const auto& c : cases) {
        Room19Run run;
        // Does the other three steps first. rfind with position 0 can match only at the start, so
        // "engine, in the ignition view" skips the step named "engine" and runs the rest.
        for (const auto& s : all)
            if (std::string(c.last).rfind(s.name, 0) != 0) {
                (run.*s.run)();
                run.h().seconds(1.1);
                run.closeAll();
            }
        c.step(run);
        // Marked after the step, so clicks made while performing it are not counted; only those
        // from the pause onwards are.
        auto from = run.mark();
        run.h().seconds(1.1);
        EXPECT_TRUE(c.after(run)) << c.last;
        EXPECT_EQ(run.playedSince(from, "Click"), c.clicks) << c.last;
        EXPECT_TRUE(run.playedSince(from, "succ")) << c.last;
    }
}

TEST(Room19, TheYachtGoesToTheFirstFreeSlot) {
    struct Case {
        std::vector<std::string> held;
        int slot, specialY;
    };
    // Slots count from 0: with two items held, slots 0 and 1 are taken and the yacht goes to slot
    // 2.
    const Case cases[] = {
        {{}, 0, 49},
        {{"room19Knife", "room19Key"}, 2, 230},
    };
    for (const auto& c : cases) {
        Room19Run run;
        for (auto* s : {&engine, &rope, &route}) {
            (run.*s->run)();
            run.h().seconds(1.1);
            run.closeAll();
        }
        // Given only after the first three steps, since startEngine and cutRope give and use up a
        // key and a knife of their own.
        for (auto& t : c.held) run.give(t);
        run.unlockSteering();
        auto from = run.mark();
        // Advances one frame at a time and stops on the frame of the hand-over, before the yacht
        // or the reward can move on. The limit of 60 keeps a hand-over that never comes from
        // looping for ever.
        for (int n = 0; n < 60 && !run.scene().room19Completed; ++n) run.h().frames(1);
        ASSERT_TRUE(run.scene().room19Completed);
        auto sounds = run.soundsSince(from);
        // Has to stop the test here: with fewer than two sounds, end() - 2 would point before the
        // start of the vector.
        ASSERT_GE(sounds.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(sounds.end() - 2, sounds.end()), (std::vector<std::string>{"Collect", "succ"}));
        ASSERT_TRUE(Inventory::items[c.slot]);
        EXPECT_EQ(Inventory::items[c.slot]->type, "room19obj");
        EXPECT_EQ(Inventory::items[c.slot]->x(), 582 - Inventory::_instance->x());
        run.expectFrozenAt(c.specialY);
        run.expectRewardGrows(*run.scene().animation, *run.scene().room19Target);
    }
}

TEST(Room19, TheWayOutOpensWhenTheRewardEnds) {
    Room19Run run;
    // pressed before the yacht is won, the exit does nothing
    run.scene().exit_btn->setVisible(true);
    run.press(*run.scene().exit_btn);
    EXPECT_EQ(run.scene().roomState, "play");
    run.scene().exit_btn->setVisible(false);

    for (auto* s : {&engine, &rope, &route, &steering}) {
        (run.*s->run)();
        run.h().seconds(1.1);
        run.closeAll();
    }
    ASSERT_TRUE(run.scene().room19Completed);
    run.h().seconds(5.1);  // 5.7 s after the hand-over
    EXPECT_FALSE(run.scene().exit_btn->visible());
    EXPECT_TRUE(run.scene().reward()->running());
    // About 0.6 s of the last wait follow the hand-over, so the reward is seen running at 0.6 +
    // 5.1 = 5.7 s and finished at 6.0 s.
    run.h().seconds(0.3);
    EXPECT_FALSE(run.scene().reward()->running());
    EXPECT_FALSE(run.scene().animation->visible());
    EXPECT_TRUE(run.scene().exit_btn->visible());

    auto from = run.mark();
    run.press(*run.scene().exit_btn);
    EXPECT_EQ(run.scene().roomState, "over");
    EXPECT_TRUE(Inventory::enabled);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Success"});
    EXPECT_EQ(run.main->gameInfo()["curChapter"], 19);
    // The move to room 20 comes some time after the press, so the room is read only after this
    // wait.
    run.h().seconds(0.9);
    EXPECT_EQ(quorvel::Game::_instance->currentRoom, 20);
    // The yacht does not travel on into the next room.
    EXPECT_TRUE(run.items().empty());
}

// Each case stops at a moment when a timer, a glide, a held pointer or an animation is still
// pending, leaves for room 20, and watches a value that the leftover work would change.
TEST(Room19, LeavingMidWayLeavesNothingRunning) {
    struct Case {
        const char* moment;
        std::function<void(Room19Run&)> upTo;
        // what would still change if the room's work outlived it
        std::function<std::function<double()>(Room19Run&)> watch;
    };
    // The function keeps its own shared pointer, so the clip can still be read after the room has
    // gone.
    auto visibleOf = [](std::shared_ptr<runtime::MovieClip> c) {
        return std::function<double()>([c] { return c->visible() ? 1.0 : 0.0; });
    };
    const Case cases[] = {
        {"the pause after the columns",
         [](Room19Run& r) {
             // The fixture waits 0.6 s after these presses; leaving that out keeps the pause
             // pending.
             r.open(3);
             for (int k : {2, 2, 3}) r.press(*r.c3().columns[k - 1]);
         },
         [&](Room19Run& r) { return visibleOf(r.scene().cover1); }},
        {"the tray's glide",
         [](Room19Run& r) {
             r.placeWheel();
             // The same first tray move as in solveChest, but without the half second given there
             // for the glide to end.
             r.drag(*r.chest().slider->child("grip"), -150, 0);
         },
         [](Room19Run& r) {
             auto tray = r.chest().slider;
             return std::function<double()>([tray] { return tray->x(); });
         }},
        {"a piece held in the chest",
         [](Room19Run& r) {
             r.placeWheel();
             auto p = r.centreOf(*r.chest().items[0]);
             // No upAt follows, so the piece is still held when the room is left.
             r.downAt(p.x, p.y);
         },
         [](Room19Run& r) {
             auto wheel = r.chest().items[0];
             // each reading moves the pointer somewhere new: a listener left behind would follow it
             return std::function<double()>([wheel, &r, n = 0]() mutable {
                 // n flips y between 200 and 350, so two readings in a row differ if the wheel
                 // still follows the pointer.
                 r.h().move(600, 200 + 150 * (n++ % 2));
                 return wheel->y();
             });
         }},
        {"a slider held",
         [](Room19Run& r) {
             r.open(3);
             r.disks().setVisible(true);
             auto p = r.centreOf(*r.disks().sliders[0]);
             r.downAt(p.x, p.y);
         },
         [](Room19Run& r) {
             auto s = r.disks().sliders[0];
             return std::function<double()>([s, &r, n = 0]() mutable {
                 r.h().move(210, 180 + 50 * (n++ % 2));
                 return s->y();
             });
         }},
        {"the pause before the completion check",
         [](Room19Run& r) {
             for (auto* s : {&engine, &rope, &route}) {
                 (r.*s->run)();
                 r.h().seconds(1.1);
                 r.closeAll();
             }
             r.unlockSteering();
         },
         [](Room19Run& r) {
             // The flag is a member of the scene and is read after leaving, which is valid only
             // because the loop below holds on to the scene.
             auto& flag = r.scene().room19Completed;
             return std::function<double()>([&flag] { return flag ? 1.0 : 0.0; });
         }},
        {"the reward animation",
         [](Room19Run& r) {
             for (auto* s : {&engine, &rope, &route, &steering}) {
                 (r.*s->run)();
                 r.h().seconds(1.1);
                 r.closeAll();
             }
             r.h().frames(30);
         },
         [](Room19Run& r) {
             auto star = r.scene().animation->child("star");
             auto exit = r.scene().exit_btn;
             return std::function<double()>(
                 [star, exit] { return star->rotation() + star->alpha() + (exit->visible() ? 1000 : 0); });
         }},
    };
    for (const auto& c : cases) {
        Room19Run run;
        c.upTo(run);
        // the scene and its closeups outlive the room here, so only cancelling stops their work
        runtime::Ptr<DisplayObject> keepScene = quorvel::Game::room;
        // A copy of the collection itself, held until the end of this pass.
        auto keep = run.scene().closeups;
        run.expectLeavingStopsEverything(c.watch(run), 20, c.moment);
    }
}

}  // namespace room19test
