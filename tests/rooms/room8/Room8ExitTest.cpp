/*
 * Plays room 8 to its end and out of it, first through the curtain that finishes the room, then by
 * leaving for room 9 while delayed work is still pending. Each case gets a fresh Room8Run, so no
 * state passes from one to the next. The first test compares the two orders of cutting the curtain
 * and taking the object. The second starts a pause, a clip or the reward, changes room and checks
 * that a watched value stands still.
 */
#include <functional>

#include "Room8Fixture.h"
#include "quorvel/Game.h"
#include "quorvel/rooms/RewardAnimation.h"

namespace room8test {

using quorvel::Main;

// The curtain, cut before or after the hand-over, ends the room only once the
// object is taken, and at the tap after the one that cut it.
TEST(Room8Exit, TheCutCurtainWaitsForTheObject) {
    for (bool cutFirst : {true, false}) {
        std::string label = cutFirst ? "cut before the hand-over" : "cut after the hand-over";
        Room8Run run;
        if (cutFirst) {
            run.open(4);
            run.hold("ItemKnifeRoom8");
            ASSERT_TRUE(run.tap(*run.c4().curtain_btn));
            ASSERT_TRUE(run.c4().curtain_cut->visible()) << label;
            auto from = run.mark();
            // The curtain is cut but the object is not taken yet, so this second tap must be
            // silent and leave the room in play.
            ASSERT_TRUE(run.tap(*run.c4().curtain_btn));
            EXPECT_TRUE(run.soundsSince(from).empty()) << label;
            EXPECT_EQ(run.scene().roomState, "play") << label;
            EXPECT_TRUE(Main::backBtn) << label;
            run.back();
        }
        run.reachObject();
        ASSERT_TRUE(run.tap(*run.c1().obj_btn));
        // Two back steps are needed: one closes the piano view, the next the closeup itself, so
        // that closeup 4 can be opened.
        run.back();
        run.back();
        run.open(4);
        if (!cutFirst) {
            // frozen, with the knife still selected
            ASSERT_FALSE(Inventory::enabled);
            auto from = run.mark();
            ASSERT_TRUE(run.tap(*run.c4().curtain_btn));
            EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Scissors"}) << label;
            EXPECT_TRUE(run.scene().curtain_cut->visible()) << label;
            EXPECT_EQ(run.scene().roomState, "play") << label;
            EXPECT_TRUE(run.has("ItemKnifeRoom8")) << label;
        }
        auto from = run.mark();
        ASSERT_TRUE(run.tap(*run.c4().curtain_btn));
        EXPECT_EQ(run.scene().roomState, "over") << label;
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Success"}) << label;
        EXPECT_TRUE(Inventory::enabled) << label;
        EXPECT_FALSE(Main::backBtn) << label;
        EXPECT_EQ(run.c4().parent(), &run.scene()) << label << ": the exit view stays in the snapshot";
        // The state turns to "over" at the tap, but the room number is read only after 0.9 s, when
        // the change to room 9 is done.
        run.h().seconds(0.9);
        EXPECT_EQ(quorvel::Game::_instance->currentRoom, 9) << label;
    }
}

TEST(Room8Exit, LeavingMidWayLeavesNothingRunning) {
    struct Case {
        const char* moment;
        std::function<void(Room8Run&)> upTo;
        // what would still change if the room's work outlived it
        std::function<std::function<double()>(Room8Run&)> watch;
    };
    // The reader keeps a reference to the clip, so the clip must outlive the room change; the
    // closeup pointer held further down sees to that.
    auto frameOf = [](runtime::MovieClip& clip) {
        return std::function<double()>([&clip] { return clip.currentFrame(); });
    };
    const Case cases[] = {
        {"the pause after a wrong pair",
         [](Room8Run& r) {
             // Cards 1 and 2 do not match, as 1 pairs with 7, so the turn-back is still pending
             // when the room is left.
             r.openBoard();
             r.turn(1);
             r.turn(2);
         },
         [&](Room8Run& r) { return frameOf(r.card(1)); }},
        {"the pause before the key part shows",
         [](Room8Run& r) {
             r.openBoard();
             // Five pairs leave only 11 and 12, and turning those without a wait leaves the 0.7 s
             // delay of the key part running.
             r.turnPairs(5);
             r.turn(11);
             r.turn(12);
         },
         [](Room8Run& r) {
             auto part = r.c1().key_part2;
             return std::function<double()>([part] { return part->visible(); });
         }},
        {"a missed stop's pause",
         [](Room8Run& r) {
             r.reachStops();
             // Frame 20 lies outside both windows of stop 1, 1 to 4 and 50 to 56, so this is a
             // miss and its pause begins.
             r.stopOn(1, 20);
         },
         [&](Room8Run& r) { return frameOf(r.clip(1)); }},
        {"the running clips", [](Room8Run& r) { r.reachStops(); },
         [&](Room8Run& r) { return frameOf(r.clip(4)); }},
        {"the reward animation",
         [](Room8Run& r) {
             r.reachObject();
             r.press(*r.c1().obj_btn);
             r.h().frames(30);
         },
         [](Room8Run& r) {
             return r.rewardWatch(*r.c1().animation);
         }},
    };
    for (const auto& c : cases) {
        Room8Run run;
        c.upTo(run);
        // the closeup outlives its scene here, so only cancelling can stop its work
        auto keep = run.scene().closeups[0];
        auto value = c.watch(run);
        // These two sounds mark the end of a missed stop's pause and the showing of the key part,
        // so a higher count later betrays work that went on.
        int clicks = fixture::plays(run.h(), "ButtonPlastic") + fixture::plays(run.h(), "Insert");
        run.enter(9);
        // what the closeup holds, put back on the stage, still does not move
        run.h().stage().addChild(keep);
        double before = value();
        // Seven seconds outlast every card and stop pause, and also the 4.2 s after which the
        // piano test finds the reward finished.
        run.h().seconds(7);
        EXPECT_EQ(value(), before) << c.moment;
        EXPECT_EQ(fixture::plays(run.h(), "ButtonPlastic") + fixture::plays(run.h(), "Insert"), clicks) << c.moment;
        EXPECT_EQ(quorvel::Game::_instance->currentRoom, 9) << c.moment;
        keep->removeFromParent();
    }
}

}  // namespace room8test
