/*
 * Drives the whole of room 4 as a player would, through taps and presses on its hot spots and six
 * closeups, and checks what is visible, what sounds and what the inventory holds. Each case
 * normally builds its own Room4Run, opens a closeup, brings the puzzle to the wanted state, takes
 * a sound mark and then acts. Tables of lambdas let one test body serve several clips, and they
 * look clips up in the run they are given because each run has its own scene. The later tests
 * follow the road through to room 5, leave the room half-way and repeat the road on several screen
 * widths.
 */
#include <functional>
#include <string>
#include <vector>

#include "Room4Fixture.h"
#include "quorvel/Game.h"
#include "quorvel/Main.h"
#include "quorvel/rooms/RewardAnimation.h"
#include "quorvel/ui/InventoryItem.h"
#include "runtime/Stage.h"

namespace room4test {

using quorvel::Main;
using Find = std::function<DisplayObject&(Room4Run&)>;
using Step = std::function<void(Room4Run&)>;

TEST(Room4, EntersWithItsClipsInTheirStartState) {
    Room4Run run;
    auto& s = run.scene();
    EXPECT_TRUE(s.handle->visible());
    // The list holds the addresses of the scene's members, so the loop reads the clips through
    // them without copying the handles.
    for (auto* hidden : {&s.open_drawer2, &s.locker1, &s.locker2, &s.open_drawer, &s.open_box, &s.open_door})
        EXPECT_FALSE((*hidden)->visible()) << (*hidden)->name();

    auto& c2 = run.c2();
    for (auto* shown : {&c2.paper1, &c2.paper2, &c2.hint, &c2.puzzle_closeup, &c2.hole1, &c2.hole2})
        EXPECT_TRUE((*shown)->visible()) << (*shown)->name();
    EXPECT_TRUE(c2.btn_tap1->visible());
    EXPECT_TRUE(c2.btn_tap2->visible());
    EXPECT_FALSE(c2.puzzleLocksInPlace);
    // Locks 1 and 3 belong to holes 1 and 2 and appear when a part is set there; locks 2 and 4
    // show from the start.
    const bool lockShown[] = {false, true, false, true};
    // lock 3's angle is its art's: a quarter turn on
    const int lockAngle[] = {180, 90, 90, 0};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(c2.locks[k - 1]->visible(), lockShown[k - 1]) << "lock" << k;
        EXPECT_EQ(c2.angle(k), lockAngle[k - 1]) << "lock" << k;
        // The logical angle and the drawn rotation are checked apart, since a lock could be drawn
        // at one angle and counted at another.
        EXPECT_DOUBLE_EQ(c2.locks[k - 1]->rotation(), lockAngle[k - 1]) << "lock" << k;
    }

    EXPECT_TRUE(run.c3().btn_drawer->visible());
    EXPECT_FALSE(run.c3().open_drawer->visible());
    EXPECT_FALSE(run.c3().part->visible());

    // the panels closed over the cover, inside their bounds
    auto& c4 = run.c4();
    // Closed means the inner end of each range: the left panel opens towards smaller x and the
    // right one towards larger x, so they start at maxX and minX.
    EXPECT_EQ(c4.part1->x(), CloseupRoom4_4::left.maxX);
    EXPECT_EQ(c4.part2->x(), CloseupRoom4_4::right.minX);
    EXPECT_TRUE(c4.cover->visible());
    // The part in closeup 4 is visible from the start and merely lies under the cover; removing
    // the cover is what uncovers it. The sceptre under its lock works the same way.
    EXPECT_TRUE(c4.item->visible());

    auto& c5 = run.c5();
    EXPECT_TRUE(c5.skepter_lock->visible());
    EXPECT_TRUE(c5.btn_handle->visible());
    EXPECT_TRUE(c5.skepter->visible());
    EXPECT_FALSE(c5.animation->visible());
    EXPECT_FALSE(c5.wheels[0]->visible());
    for (auto& w : c5.wheels) EXPECT_EQ(w->currentFrame(), 1) << w->name();
    EXPECT_FALSE(run.c6().open_door->visible());
}

// Each hot spot opens its closeup with a "Click"; the back button closes it at
// once, there being no inner views in this room.
TEST(Room4, HotSpotsOpenTheirCloseupsAndBackClosesThemAtOnce) {
    Room4Run run;
    // One run serves the six closeups in turn, so a closeup that failed to detach, or a back
    // button left behind, would also upset the next round.
    for (int k = 1; k <= 6; ++k) {
        auto from = run.mark();
        ASSERT_TRUE(run.tap(run.hotSpot(k))) << k;
        EXPECT_EQ(run.room().closeups[k - 1]->parent(), &run.scene()) << k;
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"}) << k;
        from = run.mark();
        run.back();
        EXPECT_EQ(run.room().closeups[k - 1]->parent(), nullptr) << k;
        EXPECT_FALSE(Main::backBtn) << k;
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"}) << k;
    }
}

TEST(Room4, PickUpsFlyInFromTheirPointsOnce) {
    struct Case {
        // The tapped clip and the clip that vanishes differ for the chest: the tap goes to
        // btn_drawer while part disappears. The mirror is the scene's own copy of the clip, or
        // null where there is none to check.
        const char* type;
        int closeup;
        Step uncover;
        Find spot;  // what the player taps
        Find clip;  // what goes
        int x, y;   // where the item flies in from
        std::function<DisplayObject*(Room4Run&)> mirror;
    };
    const Case cases[] = {
        {"ItemHandleRoom4", 1, [](Room4Run&) {}, [](Room4Run& r) -> DisplayObject& { return *r.c1().handle; },
         [](Room4Run& r) -> DisplayObject& { return *r.c1().handle; }, 460, 400,
         [](Room4Run& r) -> DisplayObject* { return r.scene().handle.get(); }},
        {"ItemPart1Room4", 3, [](Room4Run& r) { r.touch(*r.c3().btn_drawer); },
         [](Room4Run& r) -> DisplayObject& { return *r.c3().btn_drawer; },
         [](Room4Run& r) -> DisplayObject& { return *r.c3().part; }, 600, 360,
         [](Room4Run&) -> DisplayObject* { return nullptr; }},
        {"ItemPart2Room4", 4,
         [](Room4Run& r) {
             r.openPanels();
             r.touch(*r.c4().cover);
         },
         [](Room4Run& r) -> DisplayObject& { return *r.c4().item; },
         [](Room4Run& r) -> DisplayObject& { return *r.c4().item; }, 570, 350,
         [](Room4Run&) -> DisplayObject* { return nullptr; }},
    };
    for (const auto& c : cases) {
        Room4Run run;
        run.open(c.closeup);
        c.uncover(run);
        auto& spot = c.spot(run);
        auto& clip = c.clip(run);
        auto* mirror = c.mirror(run);
        // The mark comes after uncover, whose own taps make sounds such as the drawer's "Unlock";
        // only the pick-up's "Collect" may follow it.
        auto from = run.mark();
        ASSERT_TRUE(run.tap(spot)) << c.type;
        EXPECT_FALSE(clip.visible()) << c.type;
        if (mirror) {
            EXPECT_FALSE(mirror->visible()) << c.type;
        }
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Collect"}) << c.type;
        auto* item = run.item(c.type);
        ASSERT_NE(item, nullptr) << c.type;
        // The table gives stage points, while an item's x and y count from the inventory, so the
        // inventory's position is subtracted. This has to be read before settle(), while the item
        // is still at the start of its flight.
        EXPECT_EQ(item->x(), c.x - Inventory::_instance->x()) << c.type;
        EXPECT_EQ(item->y(), c.y - Inventory::_instance->y()) << c.type;
        run.settle();
        // nothing is left to tap where the item was
        run.tap(spot);
        run.settle();
        EXPECT_EQ(run.items(), std::vector<std::string>{c.type}) << c.type;
    }
}

TEST(Room4, TheChestDrawerOpensAtTheFirstTapWithoutAnyItem) {
    Room4Run run;
    auto& c3 = run.c3();
    run.open(3);
    auto from = run.mark();
    ASSERT_TRUE(run.tap(*c3.btn_drawer));
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Unlock"});
    EXPECT_TRUE(c3.open_drawer->visible());
    EXPECT_TRUE(c3.part->visible());
    EXPECT_TRUE(run.scene().open_drawer2->visible());
    // The button has to outlast the first tap, because the second tap on it is what takes the
    // part; it hides only then.
    EXPECT_TRUE(c3.btn_drawer->visible());
    EXPECT_TRUE(run.items().empty());
    ASSERT_TRUE(run.tap(*c3.btn_drawer));
    EXPECT_FALSE(c3.btn_drawer->visible());
    // the drawer stays open, mirrored in the scene
    EXPECT_TRUE(c3.open_drawer->visible());
    EXPECT_TRUE(run.scene().open_drawer2->visible());
}

TEST(Room4, ThePapersComeAwayTopFirstAndLeaveTheHint) {
    Room4Run run;
    auto& c2 = run.c2();
    run.open(2);
    // the second paper shows from under the first but does not move before it
    ASSERT_TRUE(run.tap(*c2.paper2));
    EXPECT_TRUE(c2.paper2->visible());
    auto from = run.mark();
    ASSERT_TRUE(run.tap(*c2.paper1));
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Paper"});
    EXPECT_FALSE(c2.paper1->visible());
    from = run.mark();
    ASSERT_TRUE(run.tap(*c2.paper2));
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Paper"});
    EXPECT_FALSE(c2.paper2->visible());
    EXPECT_TRUE(c2.hint->visible());
    EXPECT_FALSE(run.tap(*c2.paper2));
}

TEST(Room4, EitherPartFitsEitherHole) {
    struct Case {
        int hole;  // 1 or 2
        const char* part;
        const char* other;
    };
    const Case cases[] = {
        {1, "ItemPart1Room4", "ItemPart2Room4"},
        {1, "ItemPart2Room4", "ItemPart1Room4"},
        {2, "ItemPart1Room4", "ItemPart2Room4"},
        {2, "ItemPart2Room4", "ItemPart1Room4"},
    };
    for (const auto& c : cases) {
        Room4Run run;
        auto& c2 = run.c2();
        auto& s = run.scene();
        run.open(2);
        // Both parts are held but one is selected. The check that exactly the other remains shows
        // that the hole used up the selected part and not simply the first one it found.
        run.give(c.other);
        run.give(c.part);
        run.select(c.part);
        auto& btn = c.hole == 1 ? *c2.btn_tap1 : *c2.btn_tap2;
        auto& hole = c.hole == 1 ? *c2.hole1 : *c2.hole2;
        // Hole 1 reveals lock 1 and hole 2 reveals lock 3, at indexes 0 and 2; locks 2 and 4 have
        // no hole of their own.
        auto& lock = *c2.locks[c.hole == 1 ? 0 : 2];
        auto& locker = c.hole == 1 ? *s.locker1 : *s.locker2;
        auto& otherLocker = c.hole == 1 ? *s.locker2 : *s.locker1;
        std::string label = std::string("hole ") + std::to_string(c.hole) + " " + c.part;
        auto from = run.mark();
        ASSERT_TRUE(run.tap(btn)) << label;
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"TechnoMulti"}) << label;
        EXPECT_FALSE(btn.visible()) << label;
        EXPECT_FALSE(hole.visible()) << label;
        EXPECT_TRUE(lock.visible()) << label;
        EXPECT_TRUE(locker.visible()) << label;
        EXPECT_FALSE(otherLocker.visible()) << label;
        EXPECT_EQ(run.items(), std::vector<std::string>{c.other}) << label;
        // "na" is what the inventory reports when nothing is selected, so using a part also clears
        // the selection.
        EXPECT_EQ(Inventory::getSelectedType(), "na") << label;
        // one part set: the locks still wait for the other
        EXPECT_FALSE(c2.puzzleLocksInPlace) << label;
    }
}

TEST(Room4, ItemUsesRefuseOtherItemsAndNone) {
    struct Case {
        const char* what;
        int closeup;
        Find spot;
        const char* wrong;
        std::function<bool(Room4Run&)> untouched;
    };
    // The wrong items are real ones from this room: the box's handle is tried on hole 1 and a part
    // on the box. An item that fits one place must still be refused at another.
    const Case cases[] = {
        {"hole 1", 2, [](Room4Run& r) -> DisplayObject& { return *r.c2().btn_tap1; }, "ItemHandleRoom4",
         [](Room4Run& r) {
             return r.c2().hole1->visible() && !r.c2().locks[0]->visible() && !r.scene().locker1->visible();
         }},
        {"hole 2", 2, [](Room4Run& r) -> DisplayObject& { return *r.c2().btn_tap2; }, "objRoom4",
         [](Room4Run& r) {
             return r.c2().hole2->visible() && !r.c2().locks[2]->visible() && !r.scene().locker2->visible();
         }},
        {"the box's handle", 5, [](Room4Run& r) -> DisplayObject& { return *r.c5().btn_handle; }, "ItemPart1Room4",
         [](Room4Run& r) { return r.c5().btn_handle->visible() && !r.c5().wheels[0]->visible(); }},
    };
    for (const auto& c : cases)
        for (bool selectWrong : {false, true}) {
            Room4Run run;
            run.open(c.closeup);
            run.give(c.wrong);
            if (selectWrong) run.select(c.wrong);
            std::string label = std::string(c.what) + (selectWrong ? std::string(" with ") + c.wrong : " with nothing");
            auto from = run.mark();
            ASSERT_TRUE(run.tap(c.spot(run))) << label;
            EXPECT_TRUE(c.untouched(run)) << label;
            EXPECT_TRUE(run.has(c.wrong)) << label;
            EXPECT_TRUE(run.soundsSince(from).empty()) << label;
        }
}

// Closeup clips answer a full tap, not the press the hot spots answer.
TEST(Room4, CloseupClipsActOnTheTapNotThePress) {
    struct Case {
        const char* what;
        int closeup;
        Step setUp;
        Find target;
        std::function<bool(Room4Run&)> untouched;
    };
    // Each setUp brings its clip to the point where a full tap would work, so an unchanged clip
    // can only be due to the missing release on it. For the lock, angle 2 starts at 90 and a tap
    // would make it 180. The door is opened directly on the scene, which spares playing the road
    // up to it.
    const Case cases[] = {
        {"handle", 1, [](Room4Run&) {}, [](Room4Run& r) -> DisplayObject& { return *r.c1().handle; },
         [](Room4Run& r) { return r.c1().handle->visible(); }},
        {"drawer", 3, [](Room4Run&) {}, [](Room4Run& r) -> DisplayObject& { return *r.c3().btn_drawer; },
         [](Room4Run& r) { return !r.c3().open_drawer->visible(); }},
        {"paper", 2, [](Room4Run&) {}, [](Room4Run& r) -> DisplayObject& { return *r.c2().paper1; },
         [](Room4Run& r) { return r.c2().paper1->visible(); }},
        {"hole", 2, [](Room4Run& r) { r.use("ItemPart1Room4"); },
         [](Room4Run& r) -> DisplayObject& { return *r.c2().btn_tap1; },
         [](Room4Run& r) { return r.c2().hole1->visible(); }},
        {"lock", 2, [](Room4Run& r) { r.fillHoles(); }, [](Room4Run& r) -> DisplayObject& { return *r.c2().locks[1]; },
         [](Room4Run& r) { return r.c2().angle(2) == 90; }},
        {"cover", 4, [](Room4Run& r) { r.openPanels(); }, [](Room4Run& r) -> DisplayObject& { return *r.c4().cover; },
         [](Room4Run& r) { return r.c4().cover->visible(); }},
        {"box handle", 5, [](Room4Run& r) { r.use("ItemHandleRoom4"); },
         [](Room4Run& r) -> DisplayObject& { return *r.c5().btn_handle; },
         [](Room4Run& r) { return r.c5().btn_handle->visible(); }},
        {"wheel", 5, [](Room4Run& r) { r.fitHandle(); }, [](Room4Run& r) -> DisplayObject& { return *r.c5().wheels[1]; },
         [](Room4Run& r) { return r.c5().wheels[1]->currentFrame() == 1; }},
        {"sceptre", 5, [](Room4Run& r) { r.openBox(); }, [](Room4Run& r) -> DisplayObject& { return *r.c5().skepter; },
         [](Room4Run& r) { return r.c5().skepter->visible(); }},
        {"door", 6, [](Room4Run& r) { r.scene().OpenDoor(); },
         [](Room4Run& r) -> DisplayObject& { return *r.c6().open_door; },
         [](Room4Run& r) { return r.scene().roomState == "play"; }},
    };
    for (const auto& c : cases) {
        Room4Run run;
        run.open(c.closeup);
        c.setUp(run);
        // Marked after setUp, since filling holes or opening panels makes sounds of its own.
        auto from = run.mark();
        run.pressAndSlideOff(c.target(run));
        EXPECT_TRUE(c.untouched(run)) << c.what;
        EXPECT_TRUE(run.soundsSince(from).empty()) << c.what;
    }
}

TEST(Room4, TheSceptreGoesToTheFirstFreeSlotAndOpensTheDoor) {
    struct Case {
        std::vector<std::string> held;
        int slot, specialY;  // int(slot x 90.5 + 47)
    };
    // Items fill slots from 0, so the number held is the slot the sceptre takes. For slot 1 the
    // position is 90.5 + 47 = 137.5, cut to 137; for slot 2 it is 181 + 47 = 228.
    const Case cases[] = {
        {{}, 0, 47},
        {{"ItemPart1Room4"}, 1, 137},
        {{"ItemPart1Room4", "ItemPart2Room4"}, 2, 228},
    };
    for (const auto& c : cases) {
        Room4Run run;
        auto& c5 = run.c5();
        run.open(5);
        run.openBox();
        for (auto& t : c.held) run.give(t);
        // The inventory must still be enabled here, so that the frozen state checked after the tap
        // comes from taking the sceptre and not from the set-up.
        ASSERT_TRUE(Inventory::enabled);
        auto from = run.mark();
        ASSERT_TRUE(run.tap(*c5.skepter));
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"succ", "Collect"}));
        // Stops the test if the slot is empty, since the next line dereferences it.
        ASSERT_TRUE(Inventory::items[c.slot]);
        auto& sceptre = *Inventory::items[c.slot];
        EXPECT_EQ(sceptre.type, "objRoom4");
        // The picture's position is cut to a whole number before the inventory's offset is taken
        // off; cutting the difference instead could give another result when the offset has a
        // fraction.
        EXPECT_EQ(sceptre.x(), int(c5.skepter->x()) - Inventory::_instance->x());
        EXPECT_EQ(sceptre.y(), int(c5.skepter->y()) - Inventory::_instance->y());
        run.expectFrozenAt(c.specialY);
        EXPECT_FALSE(c5.skepter->visible());
        EXPECT_TRUE(run.scene().open_door->visible());
        EXPECT_TRUE(run.c6().open_door->visible());

        // the burst grows the picture to full size and keeps its y on the way out
        EXPECT_TRUE(c5.animation->visible());
        double y = c5.room4Target->y();
        // Were y 0 here, the check at the end could not tell a kept position from one reset to 0.
        ASSERT_NE(y, 0);
        // The picture has reached full size by 1.8 s, and by 6 s in all the animation has hidden
        // itself and stopped.
        run.h().seconds(1.8);
        EXPECT_DOUBLE_EQ(c5.room4Target->scaleX(), 1);
        run.h().seconds(4.2);
        EXPECT_FALSE(c5.animation->visible());
        EXPECT_FALSE(c5.reward()->running());
        EXPECT_EQ(c5.room4Target->y(), y);
        // taken once
        c5.skepter->setVisible(true);
        run.tap(*c5.skepter);
        EXPECT_EQ(run.items().size(), c.held.size() + 1);
    }
}

TEST(Room4, TheSceptreIsOutOfReachUnderTheLock) {
    Room4Run run;
    auto& c5 = run.c5();
    run.open(5);
    EXPECT_FALSE(run.tap(*c5.skepter));
    run.fitHandle();
    // Wheel 2 goes to frame 2, one step short of its goal frame 3, so the box is still locked and
    // the sceptre still covered.
    run.tapWheel(2);
    EXPECT_FALSE(run.tap(*c5.skepter));
    auto b = c5.skepter->getBounds(nullptr);
    // tap() has just returned false, so a press is also sent to the point at the picture's centre,
    // where the covering lock takes it or nothing does.
    run.pressAt(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_TRUE(c5.skepter->visible());
    EXPECT_TRUE(run.items().empty());
}

TEST(Room4, TheDoorIsNoWayOutBeforeTheSceptre) {
    Room4Run run;
    run.open(6);
    EXPECT_FALSE(run.tap(*run.c6().open_door));
    // The door is hidden but its bounds still give a place to press. Afterwards the room must
    // still be in play and the closeup still attached to the scene.
    auto b = run.c6().open_door->getBounds(nullptr);
    run.pressAt(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_EQ(run.scene().roomState, "play");
    EXPECT_EQ(run.c6().parent(), &run.scene());
}

// Played through the stage: a first pass counts the chapter, a replay does
// not; both go straight on to room 5, the inventory emptied.
TEST(Room4, TheRoadLeadsIntoRoomFive) {
    struct Case {
        int chaptersDone, chaptersAfter;
    };
    // With three chapters done, finishing room 4 makes it 4. With nine done the count must stay 9:
    // adding one blindly would give 10, and storing the room's number would give 4.
    for (const Case c : {Case{3, 4}, Case{9, 9}}) {
        Room4Run run(c.chaptersDone);
        run.playRoad();
        EXPECT_EQ(run.scene().roomState, "over") << c.chaptersDone;
        EXPECT_TRUE(Inventory::enabled) << c.chaptersDone;
        EXPECT_FALSE(Main::backBtn) << c.chaptersDone;
        EXPECT_EQ(run.main->gameInfo()["curChapter"], c.chaptersAfter) << c.chaptersDone;
        // The room is already "over" when the road ends, but the change to room 5 takes a moment,
        // so the game's current room is read after a wait.
        run.h().seconds(0.9);
        EXPECT_EQ(quorvel::Game::_instance->currentRoom, 5) << c.chaptersDone;
        EXPECT_TRUE(run.items().empty()) << c.chaptersDone;
    }
}

TEST(Room4, LeavingMidWayLeavesNothingRunning) {
    struct Case {
        const char* moment;
        int closeup;  // the one kept alive past its scene
        Step upTo;
        Find watched;          // what would still change if the room's work outlived it
        const char* property;  // and in what
    };
    // Each upTo stops while something is pending: a delay, a snap, a held drag or a running
    // animation. The right panel is moved by 40 to x 700, short of its threshold at 750, and the
    // false keeps the pointer down.
    const Case cases[] = {
        {"the pause before the lock panel's drawer", 2,
         [](Room4Run& r) {
             r.open(2);
             r.fillHoles();
             r.solveLocks();
         },
         [](Room4Run& r) -> DisplayObject& { return *r.c2().puzzle_closeup; }, "visible"},
        {"a panel's snap", 4,
         [](Room4Run& r) {
             r.open(4);
             r.slide(*r.c4().part1, {-150});
         },
         [](Room4Run& r) -> DisplayObject& { return *r.c4().part1; }, "x"},
        {"a panel's drag", 4,
         [](Room4Run& r) {
             r.open(4);
             r.slide(*r.c4().part2, {40}, false);
         },
         [](Room4Run& r) -> DisplayObject& { return *r.c4().part2; }, "x"},
        {"the pause before the box opens", 5,
         [](Room4Run& r) {
             r.open(5);
             r.fitHandle();
             // These taps set the wheels to 1, 3, 1, 2, and the last one starts the 0.4 s pause
             // before the lock lifts.
             for (int k : {2, 2, 4}) r.tapWheel(k);
         },
         [](Room4Run& r) -> DisplayObject& { return *r.c5().skepter_lock; }, "visible"},
        {"the reward animation", 5,
         [](Room4Run& r) {
             r.open(5);
             r.openBox();
             r.touch(*r.c5().skepter);
             r.h().frames(30);
         },
         [](Room4Run& r) -> DisplayObject& { return *r.c5().animation->child("star"); }, "rotation"},
    };
    for (const auto& c : cases) {
        Room4Run run;
        c.upTo(run);
        // the closeup outlives its scene here, so only cancelling can stop its work
        auto keep = run.scene().closeups[c.closeup - 1];
        auto& watched = c.watched(run);
        run.enter(5);
        double before = watched.number(c.property);
        // These moves and the release would carry a drag that still listened to the stage; the 7 s
        // after them outlast the pauses, the 0.3 s snap and the 6 s reward.
        run.h().move(100, 300);
        run.h().move(1200, 300);
        run.h().up(1200, 300);
        run.h().seconds(7);
        EXPECT_EQ(watched.number(c.property), before) << c.moment;
        EXPECT_EQ(quorvel::Game::_instance->currentRoom, 5) << c.moment;
    }
}

// Everything the road presses can be pressed on the screen, left of the
// inventory column and clear of the back button, however wide the screen.
TEST(Room4, WhatTheRoadPressesIsInReachOnEveryWidth) {
    for (auto [w, hgt] : {std::pair{960, 720}, std::pair{1280, 720}, std::pair{1600, 720}}) {
        Room4Run run(3, {.screenWidth = w, .screenHeight = hgt});
        // The hook checks objects as the road comes to press them, when they are in their real
        // state. ADD_FAILURE does not stop the run, so one pass can list several objects out of
        // reach. The lambda holds references to run and the sizes, which live as long as run does.
        run.reach = [&](DisplayObject& o) {
            if (!run.reachable(o)) ADD_FAILURE() << w << "x" << hgt << ": " << o.name() << " is out of reach";
        };
        for (int k = 1; k <= 6; ++k) run.reach(run.hotSpot(k));
        run.playRoad();
        EXPECT_EQ(run.scene().roomState, "over") << w;
    }
}

}  // namespace room4test
