/*
 * Plays the rest of room 17 through its closeups: the drawer, the safe from tower to open door,
 * the sculpture, the exit and the back button. Most tests act by presses, then compare the sounds
 * heard since a mark with what the views, the scene and the inventory show. State is shared across
 * views, so one press is often checked in several places, such as the drawer and its small copy in
 * the closeup. The last test stops the room in the middle of each kind of timed or held work,
 * enters room 18 and expects nothing in the old views to change.
 */
#include <functional>

#include "Room17Fixture.h"
#include "quorvel/Game.h"
#include "quorvel/Main.h"
#include "quorvel/rooms/RewardAnimation.h"

namespace room17test {

using quorvel::Main;
using runtime::DisplayObject;

TEST(Room17, TheDrawerTakesOnlyTheKeyAndGivesTheSprocketOnTheNextTap) {
    // Nothing held, then a wrong item: both have to leave the drawer shut and silent.
    for (const char* held : {"", "room17Sprocket"}) {
        Room17Run run;
        run.open(1);
        run.press(*run.c1().btn2);
        if (*held) {
            run.give(held);
            run.select(held);
        }
        auto from = run.mark();
        run.press(*run.bedroom2().drawer_btn);
        EXPECT_TRUE(run.bedroom2().drawer_closed->visible()) << held;
        EXPECT_TRUE(run.c1().cabinet_closed->visible()) << held;
        EXPECT_TRUE(run.soundsSince(from).empty()) << held;
        // A refused item isn't used up or deselected. "na" is the type reported when nothing is
        // selected.
        EXPECT_EQ(Inventory::getSelectedType(), *held ? held : "na");
    }

    Room17Run run;
    run.open(1);
    run.press(*run.c1().btn2);
    run.give("room17Key");
    run.select("room17Key");
    auto& drawer = run.bedroom2();
    auto from = run.mark();
    run.press(*drawer.drawer_btn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Unlock"});
    EXPECT_FALSE(drawer.drawer_closed->visible());
    // The closeup behind has its own picture of the drawer, which has to open along with the one
    // pressed.
    EXPECT_FALSE(run.c1().cabinet_closed->visible());
    // The key is used up by the lock.
    EXPECT_TRUE(run.items().empty());
    // opening is all the first tap does
    EXPECT_TRUE(drawer.sprocket->visible());

    from = run.mark();
    run.press(*drawer.drawer_btn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Collect"});
    EXPECT_FALSE(drawer.sprocket->visible());
    EXPECT_FALSE(run.c1().sprocket2->visible());
    auto* sprocket = run.item("room17Sprocket");
    ASSERT_NE(sprocket, nullptr);
    // An item's coordinates count from the inventory's own origin, so the inventory's offset is
    // taken off the point (511, 528).
    EXPECT_EQ(sprocket->x(), 511 - Inventory::_instance->x());
    EXPECT_EQ(sprocket->y(), 528 - Inventory::_instance->y());

    run.settle();
    from = run.mark();
    // A third tap finds the drawer empty and may not hand out a second sprocket.
    run.press(*drawer.drawer_btn);
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_EQ(run.items(), std::vector<std::string>{"room17Sprocket"});
}

TEST(Room17, ViewsOpenOnThePress) {
    struct Case {
        const char* what;
        int closeup;
        // Functions and not pointers, because the views exist only once each case has built its
        // own run.
        std::function<void(Room17Run&)> setUp;
        std::function<DisplayObject&(Room17Run&)> button;
        std::function<DisplayObject&(Room17Run&)> view;
    };
    // The lambdas spell out DisplayObject& because a deduced return type would drop the reference
    // and yield a copy.
    const Case cases[] = {
        {"jigsaw table", 1, [](Room17Run&) {}, [](Room17Run& r) -> DisplayObject& { return *r.c1().btn1; },
         [](Room17Run& r) -> DisplayObject& { return r.bedroom1(); }},
        {"drawer", 1, [](Room17Run&) {}, [](Room17Run& r) -> DisplayObject& { return *r.c1().btn2; },
         [](Room17Run& r) -> DisplayObject& { return r.bedroom2(); }},
        {"jigsaw", 1, [](Room17Run& r) { r.press(*r.c1().btn1); },
         [](Room17Run& r) -> DisplayObject& { return *r.bedroom1().jigsaw_btn; },
         [](Room17Run& r) -> DisplayObject& { return r.jigsaw(); }},
        {"tower", 3, [](Room17Run&) {}, [](Room17Run& r) -> DisplayObject& { return *r.c3().unlock_btn; },
         [](Room17Run& r) -> DisplayObject& { return *r.c3().puzzle; }},
    };
    for (const auto& c : cases) {
        Room17Run run;
        run.open(c.closeup);
        c.setUp(run);
        // Marked after setUp, so the click that opens the jigsaw table isn't counted with the
        // jigsaw's own.
        auto from = run.mark();
        // The release falls outside the button, so a view that waited for a complete click would
        // stay hidden.
        run.pressAndSlideOff(c.button(run));
        EXPECT_TRUE(c.view(run).visible()) << c.what;
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"}) << c.what;
    }
}

TEST(Room17, BackClosesTheInnerLayersInOrder) {
    Room17Run run;
    run.open(1);
    // Listed in the order in which back has to close them; the jigsaw comes before the table view
    // it is opened from.
    DisplayObject* layers[] = {&run.jigsaw(), &run.bedroom1(), &run.bedroom2(), &run.openSafe(), &run.pinLock(),
                               run.c3().puzzle.get()};
    // All shown at once, which puts every pair of layers in competition for the same back press.
    for (auto* l : layers) l->setVisible(true);
    run.expectBacksHideInOrder(layers, run.c1());
    // Only with every layer hidden does back close the closeup itself.
    run.expectBackCloses(run.c1());
}

// The safe's lock button, from the tower to the open safe, and the outer door's timing.
TEST(Room17, TheSafeOpensDoorByDoor) {
    Room17Run run;
    auto& safe = run.c3();
    run.solveTower();
    EXPECT_TRUE(safe.towerSolved());
    EXPECT_FALSE(safe.puzzle->visible());
    EXPECT_FALSE(safe.leftActive->visible());

    // Time since the tower was solved: the catches are gone by 0.55, the outer door has started by
    // 1.55 and stands open at x 150 by 3.15.
    run.h().seconds(0.55);
    EXPECT_FALSE(safe.release1->visible());
    EXPECT_FALSE(safe.release2->visible());
    EXPECT_TRUE(run.scene().safe_door_closed->visible());
    // between the catches and the door the lock button does nothing
    auto from = run.mark();
    run.press(*safe.unlock_btn);
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_FALSE(safe.puzzle->visible());
    EXPECT_FALSE(run.pinLock().visible());

    from = run.mark();
    run.h().seconds(1);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Servo_Lift"});
    EXPECT_FALSE(run.scene().safe_door_closed->visible());
    run.h().seconds(1.6);
    EXPECT_EQ(safe.door->x(), 150);

    // The same button leads to a different view at each stage: first the tower, now the pin lock,
    // and the open safe once the pins are done.
    run.press(*safe.unlock_btn);
    ASSERT_TRUE(run.pinLock().visible());
    run.lockBar();
    run.raisePins(10);
    // Ten raised pins don't solve the lock by themselves; this extra step does.
    run.wheelStep(17);
    run.releaseWheel();
    EXPECT_TRUE(run.pinLock().visible());
    EXPECT_TRUE(safe.door_small->visible());
    run.h().seconds(0.55);
    EXPECT_FALSE(run.pinLock().visible());
    EXPECT_FALSE(safe.door_small->visible());
    EXPECT_EQ(safe.unlock(), r17::CloseupRoom17_3::Unlock::Safe);

    run.press(*safe.unlock_btn);
    EXPECT_TRUE(run.openSafe().visible());
    // one back to the safe, a second one to the scene
    run.back();
    EXPECT_FALSE(run.openSafe().visible());
    // A closeup still in the scene has it as parent; closing takes the closeup out, which leaves
    // the parent null.
    EXPECT_EQ(safe.parent(), &run.scene());
    run.back();
    EXPECT_EQ(safe.parent(), nullptr);
}

TEST(Room17, TheSculptureGoesToTheFirstFreeSlotAndFreezesTheInventory) {
    struct Case {
        int held, slot, specialY;
    };
    // int(slot x 90.5 + 49): the half is cut off
    const Case cases[] = {{0, 0, 49}, {2, 2, 230}, {5, 5, 501}};
    for (const auto& c : cases) {
        Room17Run run;
        // Equal items don't stack, so the keys fill slots 0 up to held - 1 and the first free slot
        // has the number held.
        for (int i = 0; i < c.held; ++i) run.give("room17Key");
        run.open(3);
        auto& shown = run.openSafe();
        // Shown directly, which skips the tower and the pins; they play no part here.
        shown.setVisible(true);
        auto from = run.mark();
        run.press(*shown.object_btn);
        // "succ" once, first
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"succ", "Collect"})) << c.held;
        // This one press has to finish the room everywhere: the scene's flag and main door, the
        // sculpture in both safe views and the door at the exit.
        EXPECT_TRUE(run.scene().room17Complete);
        EXPECT_FALSE(shown.room17obj->visible());
        EXPECT_FALSE(run.c3().target->visible());
        EXPECT_FALSE(run.scene().door_main_closed->visible());
        EXPECT_FALSE(run.c5().door_closed->visible());
        // Stops the test here if the slot is empty, since the next lines read through it.
        ASSERT_TRUE(Inventory::items[c.slot]) << c.held;
        EXPECT_EQ(Inventory::items[c.slot]->type, "room17Obj");
        EXPECT_EQ(Inventory::items[c.slot]->x(), shown.object_btn->x() - Inventory::_instance->x());
        run.expectFrozenAt(c.specialY, c.held);

        auto& anim = *shown.animation;
        run.expectRewardGrows(anim, *shown.room17Target);
        run.h().seconds(4.2);
        EXPECT_FALSE(anim.visible());
        // A hidden animation could go on turning its star unseen; an unchanged angle half a second
        // later shows that it has really stopped.
        double star = anim.child("star")->rotation();
        run.h().seconds(0.5);
        EXPECT_EQ(anim.child("star")->rotation(), star);

        from = run.mark();
        run.press(*shown.object_btn);
        EXPECT_TRUE(run.soundsSince(from).empty());
        // The held keys plus one sculpture: the second press added nothing.
        EXPECT_EQ(run.items().size(), size_t(c.held + 1));
    }
}

TEST(Room17, TheExitWaitsForTheSculptureAndLeavesTheInventoryFrozen) {
    Room17Run run;
    run.give("room17Key");
    run.open(5);
    // Pressed too early, the exit changes nothing: the room plays on and the back button stays.
    run.press(*run.c5().exit_btn);
    EXPECT_EQ(run.scene().roomState, "play");
    EXPECT_TRUE(Main::backBtn);
    run.back();

    run.open(3);
    // Selected before the sculpture is taken, since the selection can't be changed once the
    // inventory is frozen.
    run.select("room17Key");
    run.openSafe().setVisible(true);
    run.press(*run.openSafe().object_btn);
    run.settle();
    // The first back closes the open safe, the second the closeup.
    run.back();
    run.back();
    run.open(5);
    auto from = run.mark();
    run.press(*run.c5().exit_btn);
    EXPECT_EQ(run.scene().roomState, "over");
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Success"});
    EXPECT_FALSE(Main::backBtn);
    EXPECT_FALSE(Inventory::enabled);
    // through the exit zoom item taps stay ignored and the selection holds
    run.select("room17Obj");
    EXPECT_EQ(Inventory::getSelectedType(), "room17Key");
    // The zoom is over within 0.9 seconds, and room 18 starts with an empty inventory that takes
    // taps again.
    run.h().seconds(0.9);
    EXPECT_EQ(quorvel::Game::_instance->currentRoom, 18);
    EXPECT_TRUE(Inventory::enabled);
    EXPECT_TRUE(run.items().empty());
}

TEST(Room17, LeavingMidWayLeavesNothingRunning) {
    using Watch = std::function<double()>;
    struct Case {
        const char* moment;
        std::function<void(Room17Run&)> upTo;
        // what would still change if the room's work outlived it; the views it
        // holds outlive their scene, so only cancelling can stop their work
        std::function<Watch(Room17Run&)> watch;
    };
    // Folds place, turn and visibility into one number to compare before and after. The captured
    // pointer shares ownership, so the object can still be read once its room is gone.
    auto position = [](std::shared_ptr<runtime::DisplayObject> o) {
        return Watch([o] { return o->x() + o->y() + o->rotation() + o->visible(); });
    };
    const Case cases[] = {
        {"the pause after the tower", [](Room17Run& r) { r.solveTower(); },
         [&](Room17Run& r) {
             auto release = position(r.c3().release1), door = position(r.c3().door);
             return Watch([=] { return release() + door(); });
         }},
        {"the outer door sliding",
         [](Room17Run& r) {
             r.solveTower();
             // 1.7 seconds falls within the slide: the door has started by 1.55 and the next room
             // comes before it arrives.
             r.h().seconds(1.7);
         },
         [&](Room17Run& r) { return position(r.c3().door); }},
        {"a slider settling",
         [](Room17Run& r) {
             r.open(4);
             r.setSlider(1, 200);
         },
         [&](Room17Run& r) { return position(r.c4().sliders[0]); }},
        {"a knob held",
         [](Room17Run& r) {
             r.open(4);
             auto& knob = *r.c4().knobs[0];
             r.downOn(knob);
             r.moveAround(knob.x(), knob.y(), 90, 120);
         },
         [&](Room17Run& r) {
             auto knob = position(r.c4().knobs[0]), slider = position(r.c4().sliders[0]);
             return Watch([=] { return knob() + slider(); });
         }},
        {"a jigsaw piece held",
         [](Room17Run& r) {
             r.openJigsaw();
             // Pressed and not let go, so the pointer moves made in room 18 would drag the piece
             // if the old room still listened.
             r.downOn(*r.jigsaw().pieces[23]);
         },
         [&](Room17Run& r) { return position(r.jigsaw().pieces[23]); }},
        {"the pause after the last piece",
         [](Room17Run& r) {
             r.openJigsaw();
             r.fixPieces(24);
             // A failed ASSERT returns from this lambda only, and is allowed in it because the
             // lambda returns nothing.
             ASSERT_EQ(r.jigsaw().donePieces, 24);
         },
         [&](Room17Run& r) {
             auto hint = position(r.jigsaw().hint), start = position(r.c1().jig_saw_start);
             // The hint appears as the start picture goes, so a plain sum would stay at 1 and hide
             // the change. With the weight, visibility goes from 0 + 2 to 1 + 0.
             return Watch([=] { return hint() + 2 * start(); });
         }},
        {"the wheel held",
         [](Room17Run& r) {
             r.reachPinLock();
             r.lockBar();
             r.grabWheel();
             r.wheelStep(10);
         },
         [&](Room17Run& r) {
             auto wheel = position(r.pinLock().wheel), pin = position(r.pinLock().pins[0]);
             return Watch([=] { return wheel() + pin(); });
         }},
        {"the pause after the last pin",
         [](Room17Run& r) {
             r.reachPinLock();
             r.lockBar();
             r.raisePins(10);
             // Solves the lock, so the room is left inside the half second before the door and the
             // lock view are hidden.
             r.wheelStep(17);
         },
         [&](Room17Run& r) {
             auto door = position(r.c3().door_small), lock = position(r.c3().safePzl);
             // The weight tells the two apart: the door hiding takes off 1, the lock view 2, and
             // both together 3.
             return Watch([=] { return door() + 2 * lock(); });
         }},
        {"the reward animation",
         [](Room17Run& r) {
             r.open(3);
             r.openSafe().setVisible(true);
             r.press(*r.openSafe().object_btn);
             r.h().frames(30);
         },
         [&](Room17Run& r) {
             auto star = r.openSafe().animation->child("star");
             auto anim = position(r.openSafe().animation);
             // The star's turn and fade are read as well, because they can change while the
             // animation as a whole stays in place.
             return Watch([=] { return star->rotation() + star->alpha() + anim(); });
         }},
    };
    for (const auto& c : cases) {
        Room17Run run;
        c.upTo(run);
        // Never read again; it holds on to the room's closeups while the next room runs.
        auto keep = run.scene().closeups;
        // Built after upTo and before the room changes, because the lookups go through the run and
        // have to find room 17's views.
        auto value = c.watch(run);
        double before = value();
        run.enter(18);
        // a pointer still held moves on and lets go in the next room
        run.h().move(300, 300);
        run.h().move(420, 200);
        run.h().up(420, 200);
        // Longer than the tower's pause and the door's slide together, about 3.15 seconds, so any
        // work left over would have shown itself.
        run.h().seconds(7);
        EXPECT_EQ(value(), before) << c.moment;
        // Nothing left over from room 17 may move the game on to another room either.
        EXPECT_EQ(quorvel::Game::_instance->currentRoom, 18) << c.moment;
    }
}

}  // namespace room17test
