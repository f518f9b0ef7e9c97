/*
 * Walks room 13 from its locked start to the next room, using the real closeups, inventory and
 * pointer. The spear opens the wheel puzzle that hides the tool, the tile board gives the lens,
 * and the symbol lock opens the case with the ring, which in turn opens the exit door. Many steps
 * finish after a short pause, so the tests check just before and just after it. The last ones
 * cover the order in which back closes layers, and that leaving the room in the middle of
 * something stops its work.
 */
#include <functional>

#include "Room13Fixture.h"
#include "quorvel/Game.h"
#include "quorvel/rooms/RewardAnimation.h"

namespace room13test {

using quorvel::Main;
using runtime::DisplayObject;

// Looks at the scene and the closeups together, because several things exist in both, such as the
// doors, the lens and the slider's hint, and have to agree from the start.
TEST(Room13, StartsWithEveryLockShut) {
    Room13Run run;
    auto& s = run.scene();
    EXPECT_EQ(s.roomId, 13);
    EXPECT_EQ(s.closeups.size(), 6u);
    for (auto* c : {s.hint_slider.get(), s.door_closed.get(), s.drawer_closed.get()})
        EXPECT_TRUE(c->visible()) << c->name();
    for (auto* c : {s.table_uncovered.get(), s.square_complete.get(), s.lense.get()})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_TRUE(run.c1().spear->visible());
    EXPECT_TRUE(run.c2().door_closed->visible());
    EXPECT_FALSE(run.c2().key_puzzle->visible());
    EXPECT_FALSE(run.c2().solved());
    for (auto* c : {run.c3().door_open.get(), run.c3().hint_slider_down.get(), run.c3().slider_closeup.get()})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_TRUE(run.c4().table_covered->visible());
    EXPECT_FALSE(run.c4().ring_closeup->visible());
    EXPECT_FALSE(run.lock().visible());
    EXPECT_TRUE(run.c5().cover_block->visible());
    // the painting starts in its bounds, away from the first hint's zone
    auto& c6 = run.c6();
    double x = c6.largePainting->x(), y = c6.largePainting->y();
    EXPECT_TRUE(x >= -1200 && x <= 350 && y >= -340 && y <= 10);
    // If the start were near hint 1, the first position test would set off the blinker before the
    // player had searched.
    EXPECT_FALSE(r13::CloseupRoom13_6::HINT_STAGES[0].near(x, y));
}

TEST(Room13, PickUpsFlyInFromTheirPlacesOnce) {
    struct Case {
        const char* what;
        // The steps differ in length: the spear lies open, while the tool and the lens come out
        // after a puzzle and its pause.
        std::function<void(Room13Run&)> reach;  // up to the press that takes it
        std::function<DisplayObject&(Room13Run&)> press;
        // Kept apart from the pressed object because the tool is taken by pressing the keyhole
        // button, while the tool clip is what disappears.
        std::function<DisplayObject&(Room13Run&)> clip;  // what is hidden
        // Asked for after the press. The spear starts from a fixed point, the other two from the
        // position of a clip.
        std::function<runtime::Point(Room13Run&)> from;
        const char* type;
        // Clips in the scene that show the same object from afar and must vanish with it.
        std::function<std::vector<DisplayObject*>(Room13Run&)> mirrors;
    };
    const Case cases[] = {
        {"spear", [](Room13Run& r) { r.open(1); }, [](Room13Run& r) -> DisplayObject& { return *r.c1().spear; },
         [](Room13Run& r) -> DisplayObject& { return *r.c1().spear; },
         [](Room13Run&) { return runtime::Point{666, 280}; }, "Room13Spear",
         [](Room13Run&) { return std::vector<DisplayObject*>{}; }},
        {"tool",
         [](Room13Run& r) {
             r.openWheels();
             r.solveWheels();
             r.h().seconds(0.9);
         },
         [](Room13Run& r) -> DisplayObject& { return *r.c2().keyHole_btn; },
         [](Room13Run& r) -> DisplayObject& { return *r.c2().tool; },
         [](Room13Run& r) { return runtime::Point{r.c2().keyHole_btn->x(), r.c2().keyHole_btn->y()}; }, "Room13Tool",
         [](Room13Run& r) { return std::vector<DisplayObject*>{r.scene().tool.get(), r.scene().drawer_closed.get()}; }},
        {"lens",
         [](Room13Run& r) {
             r.fillBoard();
             r.h().seconds(0.9);
         },
         [](Room13Run& r) -> DisplayObject& { return *r.c5().lense; },
         [](Room13Run& r) -> DisplayObject& { return *r.c5().lense; },
         [](Room13Run& r) { return runtime::Point{r.c5().lense->x(), r.c5().lense->y()}; }, "Room13Lense",
         [](Room13Run& r) { return std::vector<DisplayObject*>{r.scene().lense.get()}; }},
    };
    for (const auto& c : cases) {
        Room13Run run;
        c.reach(run);
        // Opening the wheel puzzle leaves the spear selected before it is used up; starting with
        // nothing selected puts the three cases on the same footing.
        run.deselect();
        // Taken after the preparation, because solving the wheels removes the spear and the
        // expected list must not contain it.
        auto before = run.items();
        run.press(c.press(run));
        EXPECT_FALSE(c.clip(run).visible()) << c.what;
        for (auto* m : c.mirrors(run)) EXPECT_FALSE(m->visible()) << c.what << ": " << m->name();
        auto* item = run.item(c.type);
        ASSERT_NE(item, nullptr) << c.what;
        auto inv = Inventory::_instance;
        auto from = c.from(run);
        // The item's coordinates are relative to the inventory, so the scene point is cut to a
        // whole number and the inventory's own position taken off.
        EXPECT_EQ(item->x(), int(from.x) - inv->x()) << c.what;
        EXPECT_EQ(item->y(), int(from.y) - inv->y()) << c.what;
        run.settle();
        // A second press on the same spot must not add the item again; the list grows by a single
        // entry.
        run.press(c.press(run));
        run.settle();
        auto after = before;
        after.push_back(c.type);
        EXPECT_EQ(run.items(), after) << c.what;
    }
}

TEST(Room13, TheKeyholeWantsTheSpear) {
    // An empty hand and a wrong item are treated alike: no puzzle appears and no sound is played.
    for (const char* held : {"", "Room13Lense"}) {
        Room13Run run;
        run.open(2);
        if (*held) run.hold(held);
        auto from = run.mark();
        run.press(*run.c2().keyHole_btn);
        EXPECT_FALSE(run.c2().key_puzzle->visible()) << held;
        EXPECT_TRUE(run.soundsSince(from).empty()) << held;
    }
    Room13Run run;
    run.openWheels();
    EXPECT_TRUE(run.c2().key_puzzle->visible());
    // One turn moves the wheel off its start, so the comparison further down can tell kept angles
    // from reset ones.
    run.turnWheels({1});
    double turned = run.c2().wheels[0]->rotation();
    // closed and opened again: the wheels keep their angles, and the spear is asked again
    run.back();
    EXPECT_FALSE(run.c2().key_puzzle->visible());
    run.deselect();
    run.press(*run.c2().keyHole_btn);
    EXPECT_FALSE(run.c2().key_puzzle->visible());
    run.select("Room13Spear");
    run.press(*run.c2().keyHole_btn);
    EXPECT_TRUE(run.c2().key_puzzle->visible());
    EXPECT_EQ(run.c2().wheels[0]->rotation(), turned);
}

TEST(Room13, TheWheelsOpenOnTheirGoal) {
    struct Case {
        const char* what;
        std::vector<int> taps;  // from 90, 180 and 0
        bool opens;
    };
    // A tap adds 90 degrees. Two taps bring wheel 1 from 90 to -90, three bring wheel 2 from 180
    // to 90, and two bring wheel 3 from 0 to 180, which is the goal. The order does not matter,
    // and six taps on a wheel equal two. A full turn of the wheels one after another ends at the
    // start without the three goal angles ever meeting.
    const Case cases[] = {
        {"the shortest way", {1, 1, 2, 2, 2, 3, 3}, true},
        {"one short", {1, 1, 2, 2, 2, 3}, false},
        {"in another order", {3, 2, 1, 3, 2, 1, 2}, true},
        {"four more turns of a wheel come back round", {1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3}, true},
        // the goal is tested at every tap, so it opens when passed through
        {"passed through", {1, 1, 2, 2, 2, 3, 3, 3}, true},
        {"every wheel a full turn", {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}, false},
    };
    for (const auto& c : cases) {
        Room13Run run;
        run.openWheels();
        auto from = run.mark();
        for (int k : c.taps) run.turnWheels({k});
        // A tap sounds even when it comes after the goal, as the eighth one does in the case that
        // passes through.
        EXPECT_EQ(run.playedSince(from, "flashlight"), int(c.taps.size())) << c.what;
        // The door waits somewhere between 0.7 and 0.9 seconds after the goal, so the two checks
        // lie on either side of that moment.
        run.h().seconds(0.7);
        EXPECT_TRUE(run.c2().door_closed->visible()) << c.what;
        run.h().seconds(0.2);
        EXPECT_EQ(run.c2().door_closed->visible(), !c.opens) << c.what;
        EXPECT_EQ(run.c2().key_puzzle->visible(), !c.opens) << c.what;
        EXPECT_EQ(run.playedSince(from, "Unlock"), c.opens ? 1 : 0) << c.what;
        // The spear is used up by the opening itself, not by showing the puzzle, so a failed
        // attempt leaves it in the inventory.
        EXPECT_EQ(run.has("Room13Spear"), !c.opens) << c.what;
    }
}

TEST(Room13, TheWheelAnglesReadBackInOneTurn) {
    Room13Run run;
    run.openWheels();
    auto& w2 = *run.c2().wheels[1];
    // Wheel 2 starts at 180. Angles above 180 read back as negative, so 270 is seen as -90, while
    // 180 itself stays positive. The fifth tap repeats the first value.
    const double seen[] = {-90, 0, 90, 180, -90};
    for (double angle : seen) {
        run.turnWheels({2});
        EXPECT_EQ(w2.rotation(), angle);
    }
}

TEST(Room13, TheDoorOpensOnceThoughTheGoalComesTwice) {
    Room13Run run;
    run.openWheels();
    auto from = run.mark();
    run.solveWheels();
    // still turning in the pause: away from the goal and back to it
    run.turnWheels({3, 3, 3, 3});
    EXPECT_TRUE(run.c2().solved());
    run.h().seconds(2);
    EXPECT_EQ(run.playedSince(from, "Unlock"), 1);
    // the wheels take no taps once the door is open
    run.c2().key_puzzle->setVisible(true);
    double angle = run.c2().wheels[0]->rotation();
    run.turnWheels({1});
    EXPECT_EQ(run.c2().wheels[0]->rotation(), angle);
}

// Once the door is open the keyhole stops asking for the spear, which is gone by then. A press
// takes the tool with nothing or with an unrelated item selected, and the puzzle stays hidden.
TEST(Room13, AfterTheWheelsTheKeyholeTakesTheToolWithAnySelection) {
    for (const char* held : {"", "Room13Lense"}) {
        Room13Run run;
        run.openWheels();
        run.solveWheels();
        run.h().seconds(0.9);
        EXPECT_FALSE(run.has("Room13Spear")) << held;
        run.deselect();
        if (*held) run.hold(held);
        auto from = run.mark();
        run.press(*run.c2().keyHole_btn);
        // The whole list is compared, so an extra click or unlock sound would fail here as well.
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Collect"}) << held;
        EXPECT_FALSE(run.c2().key_puzzle->visible()) << held;
        run.settle();
        EXPECT_TRUE(run.has("Room13Tool")) << held;
    }
}

TEST(Room13, TheSliderKeepsOrLocksAsItIsReleased) {
    struct Case {
        double from, to;  // the knob's y at the press and at the release
        int woodstumps;
        bool locked;
    };
    // Two rules add up to the sound count. A move of 15 or more in either direction, measured
    // between whole numbers, gives one sound; a release at 276 or lower down gives one more and
    // locks the knob. From 56 to 70.9 counts as 14 and is silent, from 56 to 276 earns both, and
    // from 270 to 280 moves by 10 but still locks.
    const Case cases[] = {
        {56, 60, 0, false},
        {56, 70.9, 0, false},  // 14 as whole numbers
        {56, 71, 1, false},
        {56, 275.9, 1, false},  // 275 as a whole number
        {56, 276, 2, true},
        {56, 500, 2, true},  // pushed past the bottom: the track stops it at 292
        {270, 280, 1, true},  // a short move that ends low enough
        {270, 256, 0, false},
        {270, 255, 1, false},
    };
    for (const auto& c : cases) {
        Room13Run run;
        run.open(3);
        run.press(*run.c3().slider_closeup_btn);
        auto& knob = *run.c3().slider1;
        // A separate drag brings the knob to 270, which is above the locking height. It is long
        // enough to make a sound of its own, so the mark is set after it.
        if (c.from != knob.y()) run.dragBy(knob, 0, c.from - knob.y());
        ASSERT_EQ(knob.y(), c.from);
        auto from = run.mark();
        run.dragBy(knob, 0, c.to - c.from);
        std::string label = std::to_string(c.from) + " to " + std::to_string(c.to);
        EXPECT_EQ(run.playedSince(from, "Woodstump"), c.woodstumps) << label;
        EXPECT_EQ(run.c3().hintVisible, c.locked) << label;
        EXPECT_EQ(run.c3().startY, int(c.from)) << label;
        EXPECT_EQ(run.c3().hint_slider_down->visible(), c.locked) << label;
        EXPECT_EQ(run.scene().hint_slider->visible(), !c.locked) << label;
        EXPECT_EQ(knob.x(), 459) << label;
        // Locking pulls the knob down to 292 even when it was let go higher, at 276 or 280.
        // Otherwise it stays exactly where it was released, fraction included.
        if (c.locked) EXPECT_EQ(knob.y(), 292) << label;
        else EXPECT_EQ(knob.y(), c.to) << label;
    }
}

TEST(Room13, TheSliderArmedAgainAtEachShowingDragsOnce) {
    Room13Run run;
    run.open(3);
    // The closeup is shown and shut three times before the drag. If the knob's handlers piled up
    // with the showings, the single drag below would sound more than twice.
    for (int i = 0; i < 3; ++i) {
        run.press(*run.c3().slider_closeup_btn);
        run.back();
    }
    run.press(*run.c3().slider_closeup_btn);
    auto& knob = *run.c3().slider1;
    auto from = run.mark();
    run.dragBy(knob, 0, 300);
    // One sound for the long move and one for the lock.
    EXPECT_EQ(run.playedSince(from, "Woodstump"), 2);
    // locked: shown again, it no longer moves
    run.back();
    run.press(*run.c3().slider_closeup_btn);
    from = run.mark();
    // Long enough to sound and to leave the bottom if the knob were still free, so both checks
    // fail should the lock not hold.
    run.dragBy(knob, 0, -200);
    EXPECT_EQ(knob.y(), 292);
    EXPECT_EQ(run.playedSince(from, "Woodstump"), 0);
}

TEST(Room13, TheTableFirstLosesItsCover) {
    Room13Run run;
    run.open(4);
    auto from = run.mark();
    // The first press only takes the cloth off, in the closeup and in the scene; the ring closeup
    // needs another. This is why openLock presses the table twice.
    run.pressAndSlideOff(*run.c4().table_btn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Fabric"});
    EXPECT_FALSE(run.c4().table_covered->visible());
    EXPECT_TRUE(run.scene().table_uncovered->visible());
    EXPECT_FALSE(run.c4().ring_closeup->visible());
    // Done twice to show that the ring closeup can be opened again after a back press, with a
    // click and without the fabric sound.
    for (int i = 0; i < 2; ++i) {
        from = run.mark();
        run.press(*run.c4().table_btn);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
        EXPECT_TRUE(run.c4().ring_closeup->visible());
        run.back();
    }
    run.press(*run.c4().table_btn);
    run.press(*run.c4().lock_view_btn);
    EXPECT_TRUE(run.lock().visible());
}

TEST(Room13, TheLockOpensTheCaseAfterAPause) {
    Room13Run run;
    run.openLock();
    // The third set is typed separately because enterStages would wait out the pause that is
    // looked at here.
    run.enterStages(2);
    auto from = run.mark();
    run.pressKeys({1, 4, 5, 6});
    for (auto& l : run.c4().lights) EXPECT_TRUE(l->visible());
    // taps on the ring do nothing while the lid is shut
    run.back();
    run.press(*run.c4().objRoom13);
    EXPECT_FALSE(run.c4().room13Complete);
    run.h().seconds(0.7);
    EXPECT_TRUE(run.c4().puzzle_cover->visible());
    run.h().seconds(0.2);
    EXPECT_EQ(run.playedSince(from, "ArrowHit"), 1);
    // The lock view is released, not just hidden. After this point run.lock() would dereference a
    // null pointer, so the checks below go through c4 instead.
    EXPECT_FALSE(run.c4().lockView);
    auto& c4 = run.c4();
    const std::vector<DisplayObject*> shut = {c4.puzzle_cover.get(), c4.cover.get(), c4.red_lights.get(),
                                              c4.lock_view_btn.get()};
    for (auto* c : shut) EXPECT_FALSE(c->visible()) << c->name();
    // The lamps lit by the stages go out together with the red ones as the case opens.
    for (auto& l : run.c4().lights) EXPECT_FALSE(l->visible());
    EXPECT_TRUE(run.c4().objRoom13->visible());
}

TEST(Room13, TheRingGoesToTheFirstFreeSlot) {
    struct Case {
        std::vector<std::string> before, after;  // held before and after the lens tool
        int slot, specialY;
    };
    // Taking the ring uses up the lens tool, and the slot it leaves counts as free. In the third
    // case the spear, the lens, the lens tool and the tool fill slots 0 to 3; the ring lands in
    // slot 2, the gap, and not behind the tool.
    const Case cases[] = {
        {{}, {}, 0, 49},
        {{"Room13Spear"}, {}, 1, 139},
        {{"Room13Spear", "Room13Lense"}, {"Room13Tool"}, 2, 230},
    };
    for (const auto& c : cases) {
        Room13Run run;
        for (auto& t : c.before) run.give(t);
        run.give("Room13Tool_lense");
        for (auto& t : c.after) run.give(t);
        run.openRingCase();
        run.h().seconds(0.1);
        // Checked before the press, since a freeze left over from something earlier would make the
        // one expected below meaningless.
        ASSERT_TRUE(Inventory::enabled);
        auto from = run.mark();
        run.press(*run.c4().objRoom13);
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"succ", "Collect"}));
        EXPECT_TRUE(run.c4().room13Complete);
        EXPECT_FALSE(run.has("Room13Tool_lense"));
        ASSERT_TRUE(Inventory::items[c.slot]);
        EXPECT_EQ(Inventory::items[c.slot]->type, "objRoom13");
        run.expectFrozenAt(c.specialY);
        EXPECT_FALSE(run.c4().ring->visible());
        EXPECT_FALSE(run.c4().objRoom13->visible());
        // The ring opens the exit in both views at once: the scene loses its closed door and
        // closeup 3 shows the open one.
        EXPECT_FALSE(run.scene().door_closed->visible());
        EXPECT_TRUE(run.c3().door_open->visible());

        auto& anim = *run.c4().animation;
        run.expectRewardGrows(anim, *run.c4().room13Target);
        // Long enough for the reward to run to its end, after which its clip is hidden and nothing
        // of it is still running.
        run.h().seconds(4.2);
        EXPECT_FALSE(anim.visible());
        EXPECT_FALSE(run.c4().reward()->running());
    }
}

TEST(Room13, TheExitDoorWaitsForTheRing) {
    Room13Run run;
    run.open(3);
    auto from = run.mark();
    // Without the ring the press is ignored silently and the room goes on.
    run.press(*run.c3().exit_btn);
    EXPECT_EQ(run.scene().roomState, "play");
    EXPECT_TRUE(run.soundsSince(from).empty());
    run.closeAll();

    // No lens tool was given in this run, so the ring can be taken without one in the inventory.
    run.openRingCase();
    run.press(*run.c4().objRoom13);
    ASSERT_TRUE(run.c4().room13Complete);
    run.settle();
    run.closeAll();
    run.open(3);
    run.press(*run.c3().exit_btn);
    EXPECT_EQ(run.scene().roomState, "over");
    // The ring's reward froze the inventory; leaving must hand it on enabled to the next room, and
    // without a back button.
    EXPECT_TRUE(Inventory::enabled);
    EXPECT_FALSE(Main::backBtn);
    EXPECT_EQ(run.main->gameInfo()["curChapter"], 13);
    // The room is over at once, but the next one is entered after a delay of less than 0.9
    // seconds.
    run.h().seconds(0.9);
    EXPECT_EQ(quorvel::Game::_instance->currentRoom, 14);
}

TEST(Room13, BackClosesTheInnerLayersInOrder) {
    Room13Run run;
    run.open(4);
    // The array is in the order in which back is expected to close them. They belong to three
    // different closeups and would not be open together in play; showing them at once leaves the
    // order as the one thing that decides.
    DisplayObject* layers[] = {run.c2().key_puzzle.get(), run.c3().slider_closeup.get(), run.c4().lockView.get(),
                               run.c4().ring_closeup.get()};
    for (auto* l : layers) l->setVisible(true);
    for (auto* l : layers) {
        // Set again for each press, because whichever layer back closes, it must also clear the
        // nearness that keeps the blinker pulsing.
        run.c6().proxymity1 = true;
        auto from = run.mark();
        run.back();
        EXPECT_FALSE(l->visible()) << l->name();
        // While an inner layer is still there to close, closeup 4 has to stay on the scene. It
        // goes with the press after the last layer.
        EXPECT_EQ(run.c4().parent(), &run.scene()) << l->name();
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"}) << l->name();
        EXPECT_FALSE(run.c6().proxymity1) << l->name();
    }
    run.expectBackCloses(run.c4());
}

// The same order as it arises in play: the lock goes first, then the ring closeup, then closeup 4
// itself.
TEST(Room13, FromTheLockThreeBacksReachTheScene) {
    Room13Run run;
    run.openLock();
    run.back();
    EXPECT_FALSE(run.lock().visible());
    EXPECT_TRUE(run.c4().ring_closeup->visible());
    run.back();
    EXPECT_FALSE(run.c4().ring_closeup->visible());
    EXPECT_EQ(run.c4().parent(), &run.scene());
    run.back();
    EXPECT_EQ(run.c4().parent(), nullptr);
}

// Each case brings the room to a moment with work still pending, enters room 14 and checks that
// one watched value stands still from then on.
TEST(Room13, LeavingMidWayLeavesNothingRunning) {
    using Watch = std::function<double()>;
    // The watch is a function that makes a function: the outer one runs while room 13 still exists
    // and looks the objects up, and the inner one reads them after the room is gone.
    struct Case {
        const char* moment;
        std::function<void(Room13Run&)> upTo;
        // what would still change if the room's work outlived it
        std::function<Watch(Room13Run&)> watch;
    };
    // The clip is held by a shared pointer, so reading it stays valid even after its closeup is
    // destroyed.
    auto visible = [](const std::shared_ptr<runtime::MovieClip>& c) {
        return Watch([c] { return c->visible() ? 1.0 : 0.0; });
    };
    const Case cases[] = {
        {"the wheels' pause",
         [](Room13Run& r) {
             r.openWheels();
             r.solveWheels();
         },
         [&](Room13Run& r) { return visible(r.c2().door_closed); }},
        {"a path's pending tests",
         [](Room13Run& r) {
             r.open(5);
             // These taps end in a dead end with the head on b2. The wipe that would follow
             // changes that cell's frame, which is the value watched.
             r.tapCells({1, 6, 22, 20, 4});
         },
         [](Room13Run& r) {
             auto cell = r.c5().symbolMap[1];
             return Watch([cell] { return cell->currentFrame(); });
         }},
        {"a drag of the slider",
         [](Room13Run& r) {
             r.open(3);
             r.press(*r.c3().slider_closeup_btn);
             // Pressed without a release, so the pointer moves made in room 14 would pull the knob
             // if its drag were still listening.
             r.downOn(*r.c3().slider1);
         },
         [](Room13Run& r) {
             auto knob = r.c3().slider1;
             return Watch([knob] { return knob->y(); });
         }},
        {"the lock's pending clear",
         [](Room13Run& r) {
             r.openLock();
             r.pressKeys({3, 4, 5, 6});
         },
         [&](Room13Run& r) { return visible(r.lock().symbols[2]); }},
        {"the pause before the case opens",
         [](Room13Run& r) {
             r.openLock();
             r.enterStages(2);
             r.pressKeys({1, 4, 5, 6});
         },
         [&](Room13Run& r) { return visible(r.c4().puzzle_cover); }},
        {"the reward animation",
         [](Room13Run& r) {
             r.openRingCase();
             r.press(*r.c4().objRoom13);
             // Far enough in for the star to be moving; rotation and alpha are added so that a
             // change in either shows up.
             r.h().frames(30);
         },
         [](Room13Run& r) {
             auto star = r.c4().animation->child("star");
             return Watch([star] { return star->rotation() + star->alpha(); });
         }},
        {"a drag of the painting, the blinker pulsing",
         [](Room13Run& r) {
             r.lensView();
             // Twenty frames pass the position test at the fifteenth, so the blinker pulses while
             // the drag is still counting. The sum watches the pulse, the drag and the frame count
             // together.
             r.holdPainting(-880, -200, 20);
         },
         [](Room13Run& r) {
             auto& c6 = r.c6();
             auto blinker = c6.blinker, painting = c6.largePainting;
             return Watch([&c6, blinker, painting] {
                 return blinker->alpha() + painting->x() + c6.frameJumper;
             });
         }},
        {"the watcher", [](Room13Run&) {},
         [](Room13Run& r) {
             auto& c6 = r.c6();
             return Watch([&c6] { return c6.viewingHints ? 1.0 : 0.0; });
         }},
    };
    for (const auto& c : cases) {
        Room13Run run;
        c.upTo(run);
        // the closeups outlive their scene here, so only cancelling can stop their work
        auto keep = run.scene().closeups;
        auto value = c.watch(run);
        run.enter(14);
        // Read after the change of rooms, so whatever the leaving itself resets is accepted and
        // only later changes fail.
        double before = value();
        // the next room's selection and pointer must not reach them either
        run.give("Room13Tool_lense");
        run.select("Room13Tool_lense");
        run.h().move(100, 100);
        // Outlasts the pauses of under a second, the blinker's pulse and the reward animation,
        // which is over within about 4.2 seconds.
        run.h().seconds(7);
        // The drags were left with the pointer down. Letting go this late keeps them able to react
        // during the wait and also tests the release.
        run.h().up(100, 100);
        EXPECT_EQ(value(), before) << c.moment;
        EXPECT_EQ(quorvel::Game::_instance->currentRoom, 14) << c.moment;
    }
}

}  // namespace room13test
