/*
 * Plays room 3 across its closeups: what can be picked up, where each item is used, how the back
 * button unwinds the inner views, and how the door leads to room 4. The road runs from the flowers
 * to the vase, which breaks the glass over the card, while the painting and its lock yield the
 * envelope that opens the door. Changes in a closeup are often mirrored by a clip of the same name
 * in the scene, so many checks look at both. The tables hold lambdas that take the run, because
 * the clips exist only once a row has built its own Room3Run.
 */
#include <functional>

#include "Room3Fixture.h"
#include "quorvel/Game.h"
#include "quorvel/rooms/RewardAnimation.h"

namespace room3test {

using quorvel::Main;
using runtime::DisplayObject;

TEST(Room3, PickUpsWaitForTheirTurnThenLeaveOnce) {
    struct Case {
        const char* type;
        int closeup;
        std::function<DisplayObject&(Room3Run&)> clip, sceneMirror;
        std::function<void(Room3Run&)> clearTheWay;  // what makes the clip live
        int x, y;                                     // the fly-in's start
    };
    // Each row names the clip, its twin in the scene, the step that makes it live and the point
    // where the item starts its flight. For the vase that step is removing the flowers; for the
    // card it is breaking the glass with the vase.
    const Case cases[] = {
        {"ItemVaseRoom3", 4, [](Room3Run& r) -> DisplayObject& { return *r.c4().vase; },
         [](Room3Run& r) -> DisplayObject& { return *r.scene().vase; },
         [](Room3Run& r) { ASSERT_TRUE(r.tap(*r.c4().flowers)); }, 407, 192},
        {"ItemCardRoom3", 1, [](Room3Run& r) -> DisplayObject& { return *r.c1().card; },
         [](Room3Run& r) -> DisplayObject& { return *r.scene().card; },
         [](Room3Run& r) {
             r.give("ItemVaseRoom3");
             r.select("ItemVaseRoom3");
             ASSERT_TRUE(r.tap(*r.c1().glass_not_broken));
         },
         670, 125},
    };
    for (const auto& c : cases) {
        Room3Run run;
        run.open(c.closeup);
        auto& clip = c.clip(run);
        // not live yet: reached only by moving what covers it
        if (c.closeup == 1) run.c1().glass_not_broken->setVisible(false);
        ASSERT_TRUE(run.tap(clip)) << c.type;
        EXPECT_TRUE(clip.visible()) << c.type;
        EXPECT_FALSE(run.has(c.type)) << c.type;
        // The glass has to be back before the next step, which taps it with the vase selected.
        if (c.closeup == 1) run.c1().glass_not_broken->setVisible(true);

        c.clearTheWay(run);
        ASSERT_TRUE(run.tap(clip)) << c.type;
        EXPECT_FALSE(clip.visible()) << c.type;
        EXPECT_FALSE(c.sceneMirror(run).visible()) << c.type;
        auto* item = run.item(c.type);
        ASSERT_NE(item, nullptr) << c.type;
        // The table gives the start in closeup coordinates, while the item's position is relative
        // to the inventory.
        EXPECT_EQ(item->x(), c.x - Inventory::_instance->x()) << c.type;
        EXPECT_EQ(item->y(), c.y - Inventory::_instance->y()) << c.type;
        run.settle();
        // Shown again by force, the clip can receive a second tap; a handler that still answered
        // would add the item twice.
        clip.setVisible(true);
        run.tap(clip);
        // The card row also proves that the vase given for the glass was used up, since only the
        // card remains.
        EXPECT_EQ(run.items(), std::vector<std::string>{c.type}) << c.type;
    }
}

TEST(Room3, ItemUsesTakeOnlyTheirItem) {
    struct Case {
        const char* what;
        int closeup;
        std::function<DisplayObject&(Room3Run&)> spot;
        std::string needed, wrong;
        std::function<bool(Room3Run&)> used;
        std::vector<std::string> sounds;
    };
    // Each row names the other row's item as the wrong one, so a spot that accepted just any item
    // would be caught.
    const Case cases[] = {
        {"glass pane", 1, [](Room3Run& r) -> DisplayObject& { return *r.c1().glass_not_broken; }, "ItemVaseRoom3",
         "ItemCardRoom3",
         [](Room3Run& r) { return !r.c1().glass_not_broken->visible() && !r.scene().glass_not_broken->visible(); },
         {"VaseBreak"}},
        {"card slot", 4, [](Room3Run& r) -> DisplayObject& { return *r.c4().btn_card; }, "ItemCardRoom3",
         "ItemVaseRoom3",
         [](Room3Run& r) {
             return r.c4().card->visible() && r.c4().card_inserted->visible() && !r.c4().btn_card->visible();
         },
         {"GameBlip"}},
    };
    for (const auto& c : cases) {
        // Both passes put the wrong item in the inventory; only the second selects it. Owning an
        // item must not be enough, and a refused tap must leave the item, the selection and the
        // silence as they were.
        for (const std::string held : {"", "wrong"}) {
            Room3Run run;
            run.open(c.closeup);
            run.give(c.wrong);
            if (held == "wrong") run.select(c.wrong);
            auto from = run.mark();
            ASSERT_TRUE(run.tap(c.spot(run))) << c.what;
            std::string label = std::string(c.what) + (held.empty() ? " with nothing" : " with " + c.wrong);
            EXPECT_FALSE(c.used(run)) << label;
            EXPECT_TRUE(run.has(c.wrong)) << label;
            // "na" is what the inventory reports when nothing is selected.
            EXPECT_EQ(Inventory::getSelectedType(), held.empty() ? "na" : c.wrong) << label;
            EXPECT_TRUE(run.soundsSince(from).empty()) << label;
        }
        Room3Run run;
        run.open(c.closeup);
        run.give(c.needed);
        run.select(c.needed);
        auto from = run.mark();
        ASSERT_TRUE(run.tap(c.spot(run))) << c.what;
        EXPECT_TRUE(c.used(run)) << c.what;
        EXPECT_FALSE(run.has(c.needed)) << c.what;
        // Using the item up must also clear the selection, or the next tap would still act with an
        // item that is gone.
        EXPECT_EQ(Inventory::getSelectedType(), "na") << c.what;
        EXPECT_EQ(run.soundsSince(from), c.sounds) << c.what;
    }
}

TEST(Room3, CloseupClipsActOnTheTapNotThePress) {
    struct Case {
        const char* what;
        std::function<void(Room3Run&)> reach;
        std::function<DisplayObject&(Room3Run&)> clip;
        std::function<bool(Room3Run&)> acted;
    };
    // Each `acted` compares with the state that `reach` leaves behind: tile 1 starts on frame 4
    // and the dial at 0, so any other value means that the clip has answered.
    const Case cases[] = {
        {"flowers", [](Room3Run& r) { r.open(4); }, [](Room3Run& r) -> DisplayObject& { return *r.c4().flowers; },
         [](Room3Run& r) { return !r.c4().flowers->visible(); }},
        {"folder", [](Room3Run& r) { r.open(1); }, [](Room3Run& r) -> DisplayObject& { return *r.c1().btn_hint; },
         [](Room3Run& r) { return r.c1().hint_zoomin->visible(); }},
        {"painting", [](Room3Run& r) { r.open(2); }, [](Room3Run& r) -> DisplayObject& { return *r.c2().btn_safe; },
         [](Room3Run& r) { return r.c2().picture_puzzle->visible(); }},
        {"tile", [](Room3Run& r) { r.openPainting(); }, [](Room3Run& r) -> DisplayObject& { return r.tile(1); },
         [](Room3Run& r) { return r.tile(1).currentFrame() != 4; }},
        {"dial", [](Room3Run& r) { r.reachLock(); }, [](Room3Run& r) -> DisplayObject& { return *r.lock().btn1; },
         [](Room3Run& r) { return r.lock().numberCircle->rotation() != 0; }},
    };
    for (const auto& c : cases) {
        Room3Run run;
        c.reach(run);
        // A press that slides off must change nothing, and the plain tap after it must still work,
        // so the abandoned press may not leave the clip stuck.
        run.pressAndSlideOff(c.clip(run));
        EXPECT_FALSE(c.acted(run)) << c.what;
        ASSERT_TRUE(run.tap(c.clip(run))) << c.what;
        EXPECT_TRUE(c.acted(run)) << c.what;
    }
}

TEST(Room3, SoundsPlayAtTheirLevels) {
    Room3Run run;
    run.open(4);
    ASSERT_TRUE(run.tap(*run.c4().flowers));
    EXPECT_DOUBLE_EQ(fixture::heard(run.h(), "Whoosh"), 0.6);
    EXPECT_TRUE(run.c4().vase->visible());
    EXPECT_FALSE(run.scene().flowers->visible());
}

TEST(Room3, TheFolderOpensOnce) {
    Room3Run run;
    run.open(1);
    auto& c1 = run.c1();
    auto from = run.mark();
    ASSERT_TRUE(run.tap(*c1.btn_hint));
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
    ASSERT_TRUE(c1.hint_zoomin->visible());
    // The button stays visible after opening the folder, so the second press does reach it; it
    // must be silent and leave the three open views as they are.
    for (int tap = 1; tap <= 2; ++tap) {
        from = run.mark();
        run.press(*c1.btn_openhint);
        EXPECT_EQ(run.soundsSince(from), tap == 1 ? std::vector<std::string>{"Paper"} : std::vector<std::string>{})
            << "tap " << tap;
        EXPECT_TRUE(c1.folder_open->visible());
        EXPECT_TRUE(c1.hint_folder_open->visible());
        EXPECT_TRUE(run.scene().folder_open->visible());
        EXPECT_TRUE(c1.btn_openhint->visible());
    }
}

TEST(Room3, BackClosesTheInnerViewsInOrder) {
    struct Case {
        bool lockMade;
    };
    // Without the lock, safeLockPuzzle is still null when back is pressed, so the back handling
    // has to step over it and go on to the painting.
    for (const auto& c : {Case{true}, Case{false}}) {
        Room3Run run;
        run.openPainting();
        if (c.lockMade) {
            run.tapTiles(Room3Run::FEWEST_TAPS);
            run.h().seconds(0.6);
            run.press(*run.c2().safe_btn);
        }
        // the folder view of closeup 1 comes first, even when left open
        run.c1().hint_zoomin->setVisible(true);
        // The order of this list is the order expected from back: folder view, then lock if made,
        // then painting. Only when all are hidden does one more back close the closeup itself.
        std::vector<DisplayObject*> layers = {run.c1().hint_zoomin.get()};
        if (c.lockMade) layers.push_back(run.c2().safeLockPuzzle.get());
        layers.push_back(run.c2().picture_puzzle.get());
        run.expectBacksHideInOrder(layers, run.c2());
        run.expectBackCloses(run.c2());
    }
}

TEST(Room3, TheDoorOpensWithTheEnvelopeAndLeadsOn) {
    Room3Run run(2);
    run.open(2);
    // Before the envelope is taken the door cannot be tapped at all. The closeup is then closed
    // again, because openSafe opens it anew.
    EXPECT_FALSE(run.tap(*run.c2().door_open));
    run.back();
    run.openSafe();
    ASSERT_TRUE(run.tap(*run.lock().envelop));
    run.settle();
    // The first back hides the lock and the second the painting, which leaves closeup 2 open with
    // the door in plain reach.
    run.back();
    run.back();
    ASSERT_FALSE(run.c2().picture_puzzle->visible());

    auto from = run.mark();
    ASSERT_TRUE(run.tap(*run.c2().door_open));
    EXPECT_EQ(run.scene().roomState, "over");
    EXPECT_TRUE(Inventory::enabled);
    EXPECT_FALSE(Main::backBtn);
    // the closeup stays open into the snapshot: no back click
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Success"});
    // Progress is recorded at the tap itself, before the change of room: with two chapters done on
    // entry, finishing this one makes it 3.
    EXPECT_EQ(run.main->gameInfo()["curChapter"], 3);
    // By now the transition has finished: room 4 is current and the items collected in room 3 are
    // gone.
    run.h().seconds(0.9);
    EXPECT_EQ(quorvel::Game::_instance->currentRoom, 4);
    EXPECT_TRUE(run.items().empty());
}

TEST(Room3, ThePaintingsGroundLetsTapsThroughToTheDoor) {
    Room3Run run;
    run.openSafe();
    ASSERT_TRUE(run.tap(*run.lock().envelop));
    run.settle();
    // One back only: the lock is hidden but the painting stays up, unlike the previous test, which
    // clears both before tapping the door.
    run.back();
    ASSERT_TRUE(run.c2().picture_puzzle->visible());
    // the door lies under the painting's ground, and the ground takes no taps
    ASSERT_TRUE(run.tap(*run.c2().door_open));
    EXPECT_EQ(run.scene().roomState, "over");
}

TEST(Room3, LeavingMidWayLeavesNothingRunning) {
    struct Case {
        const char* moment;
        std::function<void(Room3Run&)> upTo;
        // what would still change if the room's work outlived it
        std::function<std::function<double()>(Room3Run&)> watch;
    };
    // Each row stops while work is still pending: the first two right after the solving tap,
    // inside the half-second pause, and the last 30 frames into the reward. The watched value
    // would change later if that work went on after leaving.
    const Case cases[] = {
        {"the pause after the tiles",
         [](Room3Run& r) {
             r.openPainting();
             r.tapTiles(Room3Run::FEWEST_TAPS);
         },
         [](Room3Run& r) {
             // The clip's pointer is captured by value, not the run or the closeup, so the sampler
             // can still read it after the room has been left. Visibility becomes 1 or 0 to fit
             // the numeric watch.
             auto open = r.c2().painting_open;
             return std::function<double()>([open] { return open->visible() ? 1.0 : 0.0; });
         }},
        {"the pause after the lock",
         [](Room3Run& r) {
             r.reachLock();
             r.turn(4, 6);
         },
         [](Room3Run& r) {
             auto door = r.lock().safeDoor;
             return std::function<double()>([door] { return door->visible() ? 1.0 : 0.0; });
         }},
        {"the reward animation",
         [](Room3Run& r) {
             r.openSafe();
             r.tap(*r.lock().envelop);
             r.h().frames(30);
         },
         [](Room3Run& r) {
             return r.rewardWatch(*r.lock().animation);
         }},
    };
    for (const auto& c : cases) {
        Room3Run run;
        // The order matters: the moment is reached first, because the lock and its animation,
        // which the watch looks up, do not exist before it.
        c.upTo(run);
        // the closeup outlives its scene here, so only cancelling can stop its work
        auto keep = run.scene().closeups[1];
        run.expectLeavingStopsEverything(c.watch(run), 4, c.moment);
    }
}

}  // namespace room3test
