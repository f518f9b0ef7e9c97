/*
 * Checks how items of room 10 are picked up, used and refused, up to the mask and the door that
 * ends the room. Most tests are tables whose lambdas reach the clips through a Room10Run built
 * anew for each row, so nothing held or opened carries over to the next. A test brings the room to
 * a state, presses a clip, then reads visibility, the inventory and often the sounds since
 * run.mark(). The order matters: a closeup is open before its set-up runs, and a mark is taken
 * before the action it measures.
 */
#include <functional>

#include "Room10Fixture.h"
#include "quorvel/Game.h"
#include "quorvel/rooms/RewardAnimation.h"

namespace room10test {

using quorvel::Main;
using runtime::DisplayObject;

// One item is drawn in several views, so a pick-up has to hide the pressed clip and its mirrors
// together; all are checked before settle() lets time pass. The second press lands on the hidden
// clip and must not yield a duplicate.
TEST(Room10Items, PickUpsLeaveEveryViewOfTheirPlace) {
    struct Case {
        const char* type;
        int closeup;
        std::function<void(Room10Run&)> setUp;  // after the closeup is open
        std::function<DisplayObject&(Room10Run&)> clip;
        Point from;  // where the item flies in from, in game coordinates
        // The same item as drawn in the scene or in other closeups. The pointers are borrowed from
        // the run, so they are good only while that row's run lives.
        std::function<std::vector<DisplayObject*>(Room10Run&)> mirrors;
    };
    const Case cases[] = {
        {"ItemLeverRoom10", 2, [](Room10Run&) {}, [](Room10Run& r) -> DisplayObject& { return *r.c2().lever; },
         {340, 520}, [](Room10Run& r) { return std::vector<DisplayObject*>{r.scene().lever.get()}; }},
        {"ItemSwitchRoom10", 3, [](Room10Run& r) { r.c3().puzzleComplete(); },
         [](Room10Run& r) -> DisplayObject& { return *r.c3().dialItem; }, {215, 450},
         [](Room10Run& r) { return std::vector<DisplayObject*>{r.c1().dialItem.get()}; }},
        {"ItemTalisman1Room10", 3, [](Room10Run& r) { r.c3().puzzleComplete(); },
         [](Room10Run& r) -> DisplayObject& { return *r.c3().talisman1; }, {525, 520},
         [](Room10Run& r) { return std::vector<DisplayObject*>{r.c1().talisman1.get()}; }},
        {"ItemTalisman2Room10", 5, [](Room10Run& r) { r.press(*r.c5().closed); },
         [](Room10Run& r) -> DisplayObject& { return *r.c5().talisman; }, {570 + 100, 300 + 50},
         [](Room10Run& r) { return std::vector<DisplayObject*>{r.c1().talisman.get(), r.c10().talisman.get()}; }},
        {"ItemTalisman3Room10", 6, [](Room10Run& r) { r.c6().puzzleComplete(); },
         [](Room10Run& r) -> DisplayObject& { return *r.c6().talisman; }, {560 + 100, 350 + 70},
         [](Room10Run& r) { return std::vector<DisplayObject*>{r.c1().talisman2.get()}; }},
    };
    for (const auto& c : cases) {
        Room10Run run;
        run.open(c.closeup);
        c.setUp(run);
        auto& clip = c.clip(run);
        run.press(clip);
        EXPECT_FALSE(clip.visible()) << c.type;
        for (auto* m : c.mirrors(run)) EXPECT_FALSE(m->visible()) << c.type << " " << m->name();
        // Looked up before settle(), while the item is still at the start of its flight;
        // afterwards its position would be that of its slot.
        auto* item = run.item(c.type);
        ASSERT_NE(item, nullptr) << c.type;
        // Items are placed relative to the inventory, so its own offset is taken off the game
        // coordinates. For talisman 2 the start is x = 570 + 100 = 670 before that subtraction.
        EXPECT_EQ(item->x(), c.from.x - Inventory::_instance->x()) << c.type;
        EXPECT_EQ(item->y(), c.from.y - Inventory::_instance->y()) << c.type;
        run.settle();
        run.press(clip);
        // Compares the whole list, so a second copy or a stray item fails as well as a missing
        // one.
        EXPECT_EQ(run.items(), std::vector<std::string>{c.type}) << c.type;
    }
}

TEST(Room10Items, InsideTheClosedViewsNothingCanBeTaken) {
    struct Case {
        const char* what;
        int closeup;
        std::function<DisplayObject&(Room10Run&)> clip;
    };
    const Case cases[] = {
        {"dial in the locked drawer", 3, [](Room10Run& r) -> DisplayObject& { return *r.c3().dialItem; }},
        {"talisman 1 in the locked drawer", 3, [](Room10Run& r) -> DisplayObject& { return *r.c3().talisman1; }},
        {"talisman 2 in the shut stand", 5, [](Room10Run& r) -> DisplayObject& { return *r.c5().talisman; }},
        {"talisman 3 under the lid", 6, [](Room10Run& r) -> DisplayObject& { return *r.c6().talisman; }},
        {"mask in the shut safe", 7, [](Room10Run& r) -> DisplayObject& { return *r.c7().maskItem; }},
    };
    for (const auto& c : cases) {
        Room10Run run;
        run.open(c.closeup);
        auto& clip = c.clip(run);
        // The last index is the front of the parent, so with 5 children the clip moves to index 4.
        // The refusal then has to come from the puzzle's state and not from a cover catching the
        // press.
        clip.parent()->setChildIndex(&clip, clip.parent()->numChildren() - 1);  // even when nothing covers it
        run.press(clip);
        // Gives a wrongly started pick-up time to finish, so that it would show in the checks
        // below.
        run.settle();
        EXPECT_TRUE(clip.visible()) << c.what;
        EXPECT_TRUE(run.items().empty()) << c.what;
    }
}

// Each spot is tried twice, with a wrong item merely held and then with it selected. Both times
// the spot must stay as it was, the item must stay in the inventory, and no sound may play.
TEST(Room10Items, ItemUsesRefuseWithoutTheirItem) {
    struct Case {
        const char* what;
        int closeup;
        std::function<void(Room10Run&)> setUp;
        std::function<DisplayObject&(Room10Run&)> spot;
        // True while the spot still looks unused; it is read after the press.
        std::function<bool(Room10Run&)> untouched;
    };
    const Case cases[] = {
        {"lever socket", 2,
         [](Room10Run& r) {
             r.c2().puzzleComplete();
             r.h().seconds(0.1);
         },
         [](Room10Run& r) -> DisplayObject& { return *r.c2().leverBtn; },
         [](Room10Run& r) { return r.c2().leverState == 0 && !r.c2().lever1->visible(); }},
        {"safe's dial socket", 7, [](Room10Run& r) { r.c7().openSecretDoor(); },
         [](Room10Run& r) -> DisplayObject& { return *r.c7().dialTapArea; },
         [](Room10Run& r) { return !r.c7().dial1->visible() && r.shown().back() == 7; }},
        {"empty slot", 9, [](Room10Run&) {}, [](Room10Run& r) -> DisplayObject& { return *r.c9().talisman[1]; },
         [](Room10Run& r) {
             // Frame 4 is an empty slot, while frames 1 to 3 show the talisman of that number.
             // Index 1 is the second slot, which is drawn in closeup 9, closeup 2 and the scene.
             return r.c9().talisman[1]->currentFrame() == 4 && r.c2().talisman[1]->currentFrame() == 4 &&
                    r.scene().talisman[1]->currentFrame() == 4;
         }},
    };
    for (const auto& c : cases)
        for (bool selectWrong : {false, true}) {
            Room10Run run;
            run.open(c.closeup);
            c.setUp(run);
            // an item of the room that is not the one this spot takes
            std::string other = c.closeup == 2 ? "ItemSwitchRoom10" : "ItemLeverRoom10";
            run.give(other);
            if (selectWrong) run.select(other);
            auto from = run.mark();
            run.press(c.spot(run));
            std::string label = std::string(c.what) + (selectWrong ? " with " + other : " with nothing");
            EXPECT_TRUE(c.untouched(run)) << label;
            EXPECT_TRUE(run.has(other)) << label;
            EXPECT_TRUE(run.soundsSince(from).empty()) << label;
        }
}

// The right item is selected here, so the refusal can only come from the secret door. After
// openSecretDoor() the same press is expected to set the dial in.
TEST(Room10Items, BeforeTheLeverTheSafeIsOutOfReach) {
    Room10Run run;
    run.give("ItemSwitchRoom10");
    run.open(7);
    run.select("ItemSwitchRoom10");
    auto from = run.mark();
    run.press(*run.c7().dialTapArea);
    EXPECT_FALSE(run.c7().dial1->visible());
    EXPECT_TRUE(run.has("ItemSwitchRoom10"));
    EXPECT_TRUE(run.soundsSince(from).empty());
}

// The handle is reached from the scene before the dial is set: the safe opens,
// but the bookshelf still stands before it until the lever is pulled, and the
// dial may still be in the inventory when the mask comes out.
TEST(Room10Items, TheHandleOpensTheSafeBeforeTheDial) {
    Room10Run run;
    run.give("ItemSwitchRoom10");
    auto from = run.mark();
    run.solveHandle();
    EXPECT_EQ(run.playedSince(from, "SafeOpen"), 1);
    EXPECT_EQ(run.shown(), (std::vector<int>{8, 7}));
    EXPECT_FALSE(run.c7().safeClosed->visible());
    // Has to hold for the next press to mean anything: the safe is open, and the secret door alone
    // keeps the mask from being taken.
    ASSERT_TRUE(run.c7().secretDoor->visible());
    run.press(*run.c7().maskItem);
    EXPECT_TRUE(run.c7().maskItem->visible());
    EXPECT_FALSE(run.has("objRoom10"));

    // Two steps back, from closeup 7 to its parent 1 and from there to the scene, since closeup 2
    // is opened from the scene.
    run.back();
    run.back();
    run.open(2);
    run.c2().puzzleComplete();
    run.h().seconds(0.1);
    run.pullLever();
    EXPECT_FALSE(run.c7().secretDoor->visible());
    run.back();
    run.open(7);
    // With the safe already open there is no socket left to tap, which is why the dial remains in
    // slot 0.
    EXPECT_FALSE(run.c7().dialTapArea->visible());
    run.press(*run.c7().maskItem);
    EXPECT_TRUE(run.has("objRoom10"));
    // the dial is still held: the mask goes to the slot after it
    ASSERT_TRUE(Inventory::items[1]);
    EXPECT_EQ(Inventory::items[1]->type, "objRoom10");
    EXPECT_EQ(Inventory::_instance->bgSpecial->y(), 139);
}

TEST(Room10Items, TheMaskIsTheTarget) {
    struct Case {
        std::vector<std::string> held;
        int slot, specialY;
    };
    // The mask takes the first free slot: 0 with nothing held, 2 with two items. The special
    // background moves with it, to y 49, 139 or 230 for slots 0, 1 and 2.
    const Case cases[] = {{{}, 0, 49}, {{"ItemSwitchRoom10", "ItemTalisman1Room10"}, 2, 230}};
    for (const auto& c : cases) {
        Room10Run run;
        run.solveHandle();
        run.c7().openSecretDoor();
        for (auto& t : c.held) run.give(t);
        auto from = run.mark();
        run.press(*run.c7().maskItem);
        // An exact list, so both the order of the two sounds and the absence of others are
        // checked.
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"succ", "Collect"}));
        ASSERT_TRUE(Inventory::items[c.slot]);
        EXPECT_EQ(Inventory::items[c.slot]->type, "objRoom10");
        run.expectFrozenAt(c.specialY);
        for (auto* m : Views{run.c7().maskItem.get(), run.c1().maskItem.get(), run.scene().maskItem.get(),
                        run.scene().doorClosed.get()})
            EXPECT_FALSE(m->visible()) << m->name();
        EXPECT_TRUE(run.scene().doorOpen->visible());

        auto& anim = *run.c7().animation;
        run.expectRewardGrows(anim, *run.c7().room10Target);
        // Long enough for the reward to end. The clip and the animation object are checked apart,
        // as hiding one need not stop the other.
        run.h().seconds(4.2);
        EXPECT_FALSE(anim.visible());
        EXPECT_FALSE(run.c7().reward()->running());
        from = run.mark();
        run.press(*run.c7().maskItem);
        EXPECT_TRUE(run.soundsSince(from).empty());
    }
}

// The room is marked over and the chapter saved in gameInfo at the press, but the change to room
// 11 comes later. A second press in that gap must not end the room again.
TEST(Room10Items, TheOpenDoorEndsTheRoomOnce) {
    Room10Run run;
    run.solveHandle();
    run.c7().openSecretDoor();
    run.press(*run.c7().maskItem);
    run.settle();
    run.back();
    run.back();
    ASSERT_TRUE(run.shown().empty());
    auto from = run.mark();
    run.press(*run.scene().doorOpen);
    EXPECT_EQ(run.scene().roomState, "over");
    EXPECT_TRUE(Inventory::enabled);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Success"});
    EXPECT_EQ(run.main->gameInfo()["curChapter"], 10);
    run.press(*run.scene().doorOpen);
    EXPECT_EQ(run.playedSince(from, "Success"), 1);
    run.h().seconds(0.9);
    EXPECT_EQ(quorvel::Game::_instance->currentRoom, 11);
    // Neither the mask nor any other item may be carried into room 11.
    EXPECT_TRUE(run.items().empty());
}

}  // namespace room10test
