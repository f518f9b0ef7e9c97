/*
 * Plays room 2 through its hot spots, closeups and inventory, and checks what each step shows,
 * hides, sounds and gives. The key halves join into the key, the key opens the cabinet, and the
 * butterfly from it completes the picture; the colour lock is a separate road to the gem, which
 * opens the window out. Changes in a closeup are checked against their counterparts in the scene,
 * since both have to agree. Tests that compare sounds take mark() just before the step, and loops
 * over cases build a new Room2Run where one case could spoil the next.
 */
#include <functional>
#include <string>
#include <vector>

#include "Room2Fixture.h"
#include "quorvel/Game.h"
#include "quorvel/Main.h"
#include "quorvel/rooms/RewardAnimation.h"
#include "quorvel/ui/InventoryItem.h"

namespace room2test {

using quorvel::Main;
using runtime::DisplayObject;
using Find = std::function<DisplayObject&(Room2Run&)>;
using Step = std::function<void(Room2Run&)>;

TEST(Room2, EntersWithItsClipsInTheirStartState) {
    Room2Run run;
    auto& s = run.scene();
    // The list holds the addresses of the scene's pointer members, hence the double dereference;
    // the members listed must all share one pointer type for it to compile.
    for (auto* shown : {&s.bg, &s.bg_windows, &s.sunlight, &s.pillow1, &s.pillow2, &s.key, &s.box_closed, &s.cover})
        EXPECT_TRUE((*shown)->visible()) << (*shown)->name();
    for (auto* hidden : {&s.window_open, &s.drape, &s.cabinet_closed, &s.butterfly1, &s.butterfly2})
        EXPECT_FALSE((*hidden)->visible()) << (*hidden)->name();
    // The lock does not exist until the gem box is first tapped, so code that reads gemPuzzle
    // before that has to expect null.
    EXPECT_FALSE(run.c1().gemPuzzle);
    EXPECT_FALSE(run.c5().open->visible());
}

TEST(Room2, HotSpotsAreOneTapTargetEach) {
    Room2Run run;
    for (int k = 1; k <= 5; ++k) {
        auto& spot = run.hotSpot(k);
        auto b = spot.getBounds(nullptr);
        // The hit at the centre of the spot must be the spot itself, not a child of it or a
        // neighbour lying over it. The closeup is closed again at the end of each turn so that it
        // does not cover the next spot.
        EXPECT_EQ(run.h().stage().hitTest(b.x + b.width / 2, b.y + b.height / 2), &spot) << k;
        ASSERT_TRUE(run.tap(spot)) << k;
        EXPECT_EQ(run.room().closeups[k - 1]->parent(), &run.scene()) << k;
        run.back();
    }
}

TEST(Room2, PickUpsFlyInFromTheirPointsAndHideTheirMirrors) {
    struct Case {
        const char* type;
        int closeup;
        Step uncover;
        Find clip;
        int x, y;  // where the item flies in from
        std::function<DisplayObject*(Room2Run&)> mirror;
    };
    // Each uncover step has a fixed order. Cushion 1 has to go before cushion 2 will move, and the
    // cabinet needs one tap for the drape and a second with the key selected. The box key has no
    // counterpart in the scene, so its mirror is null and those checks are skipped.
    const Case cases[] = {
        {"ItemKey1Room2", 2,
         [](Room2Run& r) {
             r.tap(*r.c2().pillow1);
             r.tap(*r.c2().pillow2);
         },
         [](Room2Run& r) -> DisplayObject& { return *r.c2().key; }, 520, 320,
         [](Room2Run& r) -> DisplayObject* { return r.scene().key.get(); }},
        {"ItemKey2Room2", 4, [](Room2Run& r) { r.tap(*r.c4().cover); },
         [](Room2Run& r) -> DisplayObject& { return *r.c4().key; }, 475, 310,
         [](Room2Run&) -> DisplayObject* { return nullptr; }},
        {"ItemButterRoom2", 1,
         [](Room2Run& r) {
             r.tap(*r.c1().btn_drape);
             r.give("ItemKeyRoom2");
             r.select("ItemKeyRoom2");
             r.tap(*r.c1().btn_drape);
         },
         [](Room2Run& r) -> DisplayObject& { return *r.c1().butterfly; }, 270, 427,
         [](Room2Run& r) -> DisplayObject* { return r.scene().butterfly1.get(); }},
    };
    for (const auto& c : cases) {
        Room2Run run;
        run.open(c.closeup);
        c.uncover(run);
        auto* mirror = c.mirror(run);
        // Checked after uncovering, because the scene's butterfly only appears once the cabinet is
        // open.
        if (mirror) {
            EXPECT_TRUE(mirror->visible()) << c.type;
        }
        auto& clip = c.clip(run);
        auto from = run.mark();
        ASSERT_TRUE(run.tap(clip)) << c.type;
        EXPECT_FALSE(clip.visible()) << c.type;
        if (mirror) {
            EXPECT_FALSE(mirror->visible()) << c.type;
        }
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Collect"}) << c.type;
        auto* item = run.item(c.type);
        ASSERT_NE(item, nullptr) << c.type;
        // Items are placed relative to the inventory, so its position is taken off the point: the
        // cushion key's 520 becomes 520 minus the inventory's x. This has to be read before
        // settle(), while the item is still where it starts.
        EXPECT_EQ(item->x(), c.x - Inventory::_instance->x()) << c.type;
        EXPECT_EQ(item->y(), c.y - Inventory::_instance->y()) << c.type;
        run.settle();
        EXPECT_EQ(run.items(), std::vector<std::string>{c.type}) << c.type;
    }
}

// The key halves answer from the start; only the art over them keeps them back.
TEST(Room2, TheKeyHalvesAreReachedOnlyThroughWhatCoversThem) {
    {
        Room2Run run;
        auto& c2 = run.c2();
        run.open(2);
        // A false tap() is the expected result while something covers the key; the key itself is
        // already visible and live.
        EXPECT_FALSE(run.tap(*c2.key));
        // cushion 2 shows from under cushion 1 but does not move before it
        ASSERT_TRUE(run.tap(*c2.pillow2));
        EXPECT_TRUE(c2.pillow2->visible());
        EXPECT_TRUE(run.scene().pillow2->visible());
        auto from = run.mark();
        ASSERT_TRUE(run.tap(*c2.pillow1));
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"FabricMoveFast"});
        EXPECT_FALSE(run.scene().pillow1->visible());
        // Cushion 2 alone still covers the key, so removing cushion 1 is not enough.
        EXPECT_FALSE(run.tap(*c2.key));
        ASSERT_TRUE(run.tap(*c2.pillow2));
        EXPECT_FALSE(c2.pillow2->visible());
        EXPECT_FALSE(run.scene().pillow2->visible());
        EXPECT_TRUE(run.tap(*c2.key));
        EXPECT_TRUE(run.has("ItemKey1Room2"));
    }
    {
        Room2Run run;
        auto& c4 = run.c4();
        run.open(4);
        EXPECT_FALSE(run.tap(*c4.key));
        auto from = run.mark();
        ASSERT_TRUE(run.tap(*c4.cover));
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Whoosh2"});
        EXPECT_FALSE(c4.cover->visible());
        EXPECT_FALSE(run.scene().box_closed->visible());
        EXPECT_TRUE(run.tap(*c4.key));
        EXPECT_TRUE(run.has("ItemKey2Room2"));
    }
}

TEST(Room2, TheKeyHalvesJoinWhicheverIsSelected) {
    for (bool firstSelected : {true, false}) {
        Room2Run run;
        run.give("ItemKey1Room2");
        run.give("ItemKey2Room2");
        run.select(firstSelected ? "ItemKey1Room2" : "ItemKey2Room2");
        // With one half selected, selecting the other joins them. The loop runs both orders, since
        // either half may be picked first, and afterwards both halves are gone and nothing stays
        // selected.
        run.select(firstSelected ? "ItemKey2Room2" : "ItemKey1Room2");
        run.settle();
        EXPECT_EQ(run.items(), std::vector<std::string>{"ItemKeyRoom2"}) << firstSelected;
        EXPECT_EQ(Inventory::getSelectedType(), "na") << firstSelected;
    }
}

TEST(Room2, TheDrapeOpensAtTheFirstTapAndTheCabinetOnlyToTheKey) {
    Room2Run run;
    auto& c1 = run.c1();
    auto& s = run.scene();
    run.open(1);
    auto from = run.mark();
    ASSERT_TRUE(run.tap(*c1.btn_drape));
    // The order counts here: the cloth is heard first, then the click. The same spot stays live
    // afterwards, now standing for the cabinet behind the drape.
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"FabricMoveShort", "Click"}));
    EXPECT_TRUE(c1.drape->visible());
    EXPECT_TRUE(s.drape->visible());
    EXPECT_TRUE(s.cabinet_closed->visible());
    EXPECT_FALSE(c1.cabinet_open->visible());

    run.give("ItemKeyRoom2");
    run.select("ItemKeyRoom2");
    // Marked again after the key is given and selected, so that only the unlocking is heard in the
    // comparison.
    from = run.mark();
    ASSERT_TRUE(run.tap(*c1.btn_drape));
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Unlock"});
    EXPECT_TRUE(c1.cabinet_open->visible());
    EXPECT_TRUE(c1.butterfly->visible());
    // The spot goes away once the cabinet is open, so it cannot cover the butterfly or be used
    // again. The key is spent and the selection cleared with it.
    EXPECT_FALSE(c1.btn_drape->visible());
    EXPECT_FALSE(s.cabinet_closed->visible());
    EXPECT_TRUE(s.butterfly1->visible());
    EXPECT_FALSE(run.has("ItemKeyRoom2"));
    EXPECT_EQ(Inventory::getSelectedType(), "na");
}

TEST(Room2, ItemUsesAreSilentWithoutTheirItem) {
    struct Case {
        const char* what;
        int closeup;
        Step setUp;  // after the closeup is open
        Find spot;
        std::string wrong;  // an item that is not the one needed
        std::function<bool(Room2Run&)> untouched;
    };
    // The wrong items are near misses: half a key for the cabinet, and the whole key for the
    // picture, which needs the butterfly.
    const Case cases[] = {
        {"cabinet", 1, [](Room2Run& r) { r.tap(*r.c1().btn_drape); },
         [](Room2Run& r) -> DisplayObject& { return *r.c1().btn_drape; }, "ItemKey1Room2",
         [](Room2Run& r) {
             return !r.c1().cabinet_open->visible() && r.scene().cabinet_closed->visible() && r.c1().btn_drape->visible();
         }},
        {"picture", 3, [](Room2Run&) {}, [](Room2Run& r) -> DisplayObject& { return *r.c3().btn_picture; },
         "ItemKeyRoom2",
         [](Room2Run& r) {
             return !r.c3().picture->visible() && !r.scene().butterfly2->visible() && r.c3().btn_picture->visible();
         }},
    };
    for (const auto& c : cases)
        for (bool selectWrong : {false, true}) {
            Room2Run run;
            run.open(c.closeup);
            c.setUp(run);
            run.give(c.wrong);
            // The wrong item is held in both rounds but selected only in the second, so "with
            // nothing" means nothing selected, not an empty inventory. It must still be held
            // afterwards.
            if (selectWrong) run.select(c.wrong);
            auto from = run.mark();
            std::string label = std::string(c.what) + (selectWrong ? " with " + c.wrong : " with nothing");
            // The tap has to land even though it achieves nothing: the spot stays live for a later
            // try with the right item.
            ASSERT_TRUE(run.tap(c.spot(run))) << label;
            EXPECT_TRUE(c.untouched(run)) << label;
            EXPECT_TRUE(run.has(c.wrong)) << label;
            EXPECT_TRUE(run.soundsSince(from).empty()) << label;
        }
}

TEST(Room2, TheButterflyCompletesThePicture) {
    Room2Run run;
    run.open(3);
    run.give("ItemButterRoom2");
    run.select("ItemButterRoom2");
    auto from = run.mark();
    ASSERT_TRUE(run.tap(*run.c3().btn_picture));
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Whoosh"});
    EXPECT_TRUE(run.c3().picture->visible());
    EXPECT_FALSE(run.c3().btn_picture->visible());
    EXPECT_TRUE(run.scene().butterfly2->visible());
    // The butterfly is used up by the picture, which leaves the inventory empty.
    EXPECT_TRUE(run.items().empty());
}

// Closeup clips answer a full tap, not the press that room 1's answer.
TEST(Room2, CloseupClipsActOnTheTapNotThePress) {
    struct Case {
        const char* what;
        int closeup;
        Find target;
        std::function<bool(Room2Run&)> untouched;
    };
    const Case cases[] = {
        {"cushion", 2, [](Room2Run& r) -> DisplayObject& { return *r.c2().pillow1; },
         [](Room2Run& r) { return r.c2().pillow1->visible(); }},
        {"box cover", 4, [](Room2Run& r) -> DisplayObject& { return *r.c4().cover; },
         [](Room2Run& r) { return r.c4().cover->visible(); }},
        {"drape", 1, [](Room2Run& r) -> DisplayObject& { return *r.c1().btn_drape; },
         [](Room2Run& r) { return !r.c1().drape->visible(); }},
        {"gem box", 1, [](Room2Run& r) -> DisplayObject& { return *r.c1().btn_gem; },
         [](Room2Run& r) { return !r.c1().gemPuzzle; }},
    };
    for (const auto& c : cases) {
        Room2Run run;
        run.open(c.closeup);
        auto from = run.mark();
        // The press begins on the target but the pointer leaves it before the release, so no full
        // tap happens and neither state nor sound may change.
        run.pressAndSlideOff(c.target(run));
        EXPECT_TRUE(c.untouched(run)) << c.what;
        EXPECT_TRUE(run.soundsSince(from).empty()) << c.what;
    }
    // The colour buttons need a lock that is already open, so they get a run of their own outside
    // the table.
    Room2Run run;
    auto& lock = run.openLock();
    run.pressAndSlideOff(*lock.buttons[0]);
    EXPECT_EQ(lock.colors[0], 0);
}

TEST(Room2, TheLockIsMadeAtTheFirstTapOnTopAndThenOnlyShown) {
    Room2Run run;
    run.open(1);
    auto& c1 = run.c1();
    auto from = run.mark();
    ASSERT_TRUE(run.tap(*c1.btn_gem));
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
    ASSERT_TRUE(c1.gemPuzzle);
    EXPECT_TRUE(c1.gemPuzzle->visible());
    // The lock must be the last child of the closeup, or other clips would lie over it and take
    // its taps.
    EXPECT_EQ(c1.getChildIndex(c1.gemPuzzle.get()), c1.numChildren() - 1);
    auto* made = c1.gemPuzzle.get();
    // One tap takes button 2 from 1 to 2. Finding 2 after closing and reopening shows that
    // progress is kept, which a newly made lock would lose.
    run.tapColor(2);
    run.back();
    ASSERT_TRUE(run.tap(*c1.btn_gem));
    EXPECT_EQ(c1.gemPuzzle.get(), made);
    EXPECT_EQ(made->colors[1], 2);
}

TEST(Room2, BackHidesTheLockBeforeClosingTheCloseup) {
    Room2Run run;
    auto& lock = run.openLock();
    auto from = run.mark();
    run.back();
    EXPECT_FALSE(lock.visible());
    // The first back only hides the lock: the closeup is still in the scene and the back button
    // still there for the second one.
    EXPECT_EQ(run.c1().parent(), &run.scene());
    EXPECT_TRUE(Main::backBtn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
    run.expectBackCloses(run.c1());

    // with no lock made yet the first back closes the closeup
    Room2Run fresh;
    fresh.open(1);
    fresh.back();
    EXPECT_EQ(fresh.c1().parent(), nullptr);
}

TEST(Room2, TheGemGoesToTheFirstFreeSlotAndOpensTheWindow) {
    // The slot is the number of items already held, since those fill the slots from 0. The
    // fraction is cut off, not rounded: slot 1 gives 136.5 and so 136, slot 2 gives 227 exactly.
    struct Case {
        std::vector<std::string> held;
        int slot, specialY;  // int(slot x 90.5 + 46)
    };
    const Case cases[] = {
        {{}, 0, 46},
        {{"ItemKey1Room2"}, 1, 136},
        {{"ItemKey1Room2", "ItemButterRoom2"}, 2, 227},
    };
    for (const auto& c : cases) {
        Room2Run run;
        auto& lock = run.openGemBox();
        // The other items go in before the gem is tapped, because the slot is chosen at that
        // moment.
        for (auto& t : c.held) run.give(t);
        auto& s = run.scene();
        EXPECT_FALSE(run.c5().open->visible());
        ASSERT_TRUE(Inventory::enabled);
        auto from = run.mark();
        ASSERT_TRUE(run.tap(*lock.gem));
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"succ", "Collect"}));
        ASSERT_TRUE(Inventory::items[c.slot]);
        auto& gemItem = *Inventory::items[c.slot];
        EXPECT_EQ(gemItem.type, "objRoom2");
        // The gem's position is cut to a whole number first and only then shifted by the
        // inventory's position; swapping the two could differ by a pixel when the gem's position
        // has a fraction.
        EXPECT_EQ(gemItem.x(), int(lock.gem->x()) - Inventory::_instance->x());
        EXPECT_EQ(gemItem.y(), int(lock.gem->y()) - Inventory::_instance->y());
        run.expectFrozenAt(c.specialY);
        EXPECT_FALSE(lock.gem->visible());
        EXPECT_FALSE(run.c1().gem->visible());
        // the window is open before the burst has moved at all
        EXPECT_TRUE(run.c5().open->visible());
        EXPECT_TRUE(s.window_open->visible());
        EXPECT_TRUE(s.sunlight->visible());
        EXPECT_TRUE(lock.animation->visible());
        EXPECT_DOUBLE_EQ(lock.room2Target->alpha(), 0);

        // The target must start away from 0, or its y of 0 at the end would prove nothing. It
        // reaches full size by 1.8 seconds, and by 6 seconds in all the animation is hidden and no
        // longer running.
        ASSERT_NE(lock.room2Target->y(), 0);
        run.h().seconds(1.8);
        EXPECT_DOUBLE_EQ(lock.room2Target->scaleX(), 1);
        run.h().seconds(4.2);
        EXPECT_FALSE(lock.animation->visible());
        EXPECT_FALSE(lock.reward()->running());
        EXPECT_EQ(lock.room2Target->y(), 0);
        // taken once
        lock.gem->setVisible(true);
        // The gem was forced visible again to allow a second tap. The count stays at the held
        // items plus one, so a repeat gives no second gem.
        run.tap(*lock.gem);
        EXPECT_EQ(run.items().size(), c.held.size() + 1);
    }
}

TEST(Room2, TheWindowIsNoWayOutBeforeTheGem) {
    Room2Run run;
    run.open(5);
    EXPECT_FALSE(run.tap(*run.c5().open));
    auto b = run.c5().open->getBounds(nullptr);
    // Tapping the clip already fails because it is hidden, so this also presses the place where it
    // would be, in case something else there leads out.
    run.pressAt(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_EQ(run.scene().roomState, "play");
    EXPECT_EQ(run.c5().parent(), &run.scene());
}

// The colour lock stands apart from the key, cabinet, butterfly and picture.
TEST(Room2, TheGemAloneIsEnoughToLeave) {
    Room2Run run(1);
    auto& lock = run.openGemBox();
    ASSERT_TRUE(run.tap(*lock.gem));
    // Two backs are needed: the first hides the lock, the second closes closeup 1 and frees the
    // way to closeup 5.
    run.back();
    run.back();
    run.open(5);
    auto from = run.mark();
    ASSERT_TRUE(run.tap(*run.c5().open));
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Success"});
    EXPECT_EQ(run.scene().roomState, "over");
    EXPECT_TRUE(Inventory::enabled);
    EXPECT_FALSE(Main::backBtn);
    // The run began with one chapter done, so finishing room 2 raises the count to 2. The room is
    // over at once, but room 3 is only current after the 0.9 second wait, with the inventory
    // emptied.
    EXPECT_EQ(run.main->gameInfo()["curChapter"], 2);
    run.h().seconds(0.9);
    EXPECT_EQ(quorvel::Game::_instance->currentRoom, 3);
    EXPECT_TRUE(run.items().empty());
}

TEST(Room2, LeavingMidWayLeavesNothingRunning) {
    struct Case {
        const char* moment;
        Step upTo;
        // what would still change if the room's work outlived it
        std::function<std::function<double()>(Room2Run&)> watch;
    };
    // Each case stops while work is pending: the first inside the half second before the lid
    // opens, the second 30 frames into the reward.
    const Case cases[] = {
        {"the pause before the lid opens", [](Room2Run& r) {
             r.openLock();
             r.solveLock();
         },
         [](Room2Run& r) {
             // The lambda holds its own copy of the pointer, so the lid can still be read after
             // the room has been left.
             auto lid = r.c1().gemPuzzle->cover;
             return std::function<double()>([lid] { return lid->visible() ? 1.0 : 0.0; });
         }},
        {"the reward animation",
         [](Room2Run& r) {
             r.tap(*r.openGemBox().gem);
             r.h().frames(30);
         },
         [](Room2Run& r) {
             return r.rewardWatch(*r.c1().gemPuzzle->animation);
         }},
    };
    for (const auto& c : cases) {
        Room2Run run;
        // Has to come before watch(), which reads gemPuzzle; until the lock has been opened that
        // is null.
        c.upTo(run);
        // the closeup outlives its scene here, so only cancelling can stop its work
        auto keep = run.scene().closeups[0];
        run.expectLeavingStopsEverything(c.watch(run), 3, c.moment);
    }
}

}  // namespace room2test

namespace room2test {

// Everything the road taps lies on the screen, left of the inventory column and
// clear of the back button, however wide the screen (4:3 rests the scene at 0.96).
TEST(Room2, WhatTheRoadTapsIsOnScreenOnEveryWidth) {
    using Things = std::function<std::vector<DisplayObject*>(Room2Run&)>;
    // The lists are built after their closeup is open. View 1 also taps the gem box, because the
    // lock's buttons and gem do not exist before that; clips still hidden, such as the butterfly,
    // are checked as well.
    const std::pair<int, Things> views[] = {
        {1, [](Room2Run& r) -> std::vector<DisplayObject*> {
             auto& c = r.c1();
             std::vector<DisplayObject*> v{c.btn_drape.get(), c.btn_gem.get(), c.butterfly.get()};
             r.tap(*c.btn_gem);
             auto& lock = *c.gemPuzzle;
             for (auto& b : lock.buttons) v.push_back(b.get());
             v.push_back(lock.gem.get());
             return v;
         }},
        {2, [](Room2Run& r) -> std::vector<DisplayObject*> {
             return {r.c2().pillow1.get(), r.c2().pillow2.get(), r.c2().key.get()};
         }},
        {3, [](Room2Run& r) -> std::vector<DisplayObject*> { return {r.c3().btn_picture.get()}; }},
        {4, [](Room2Run& r) -> std::vector<DisplayObject*> { return {r.c4().cover.get(), r.c4().key.get()}; }},
        {5, [](Room2Run& r) -> std::vector<DisplayObject*> { return {r.c5().open.get()}; }},
    };
    const std::pair<int, int> screens[] = {{960, 720}, {1280, 720}, {1600, 720}};
    for (auto [w, hgt] : screens) {
        Room2Run run(1, {.screenWidth = w, .screenHeight = hgt});
        run.h().seconds(1);  // the entry zoom is over
        auto check = [&](DisplayObject& o) {
            EXPECT_EQ(run.outOfView(o), "") << w << "x" << hgt << " " << o.name();
        };
        // The hot spots are checked first, while no closeup is open.
        for (int k = 1; k <= 5; ++k) check(run.hotSpot(k));
        for (const auto& [k, things] : views) {
            // View 1 leaves the lock showing, so it takes two backs where the others take one;
            // hence the loop on backBtn below instead of a single call.
            run.open(k);
            for (auto* o : things(run)) check(*o);
            while (Main::backBtn) run.back();
        }
    }
}

}  // namespace room2test
