/*
 * Plays the piano of closeup 1 from its locked cover to the hand-over of the object. The works
 * open in a fixed order: the key on the cover, the knife on the paper, four moving clips each
 * stopped inside a frame window, then the object button. Back steps close the cover but keep the
 * progress, so several tests leave and return part of the way through. Most taps on a stop first
 * set its clip to a chosen frame, which makes hits and misses independent of timing.
 */
#include <algorithm>
#include <functional>

#include "Room8Fixture.h"
#include "quorvel/rooms/RewardAnimation.h"

namespace room8test {

TEST(Room8Piano, AStopHitsInsideEitherWindowBoundsIncluded) {
    struct Case {
        int stop, frame;
        bool hit;
    };
    // The rows sit on the bounds of the windows and on frames next to them. For stop 3 the windows
    // are 12 to 16 and 65 to 69, so 11 misses, 12 and 16 hit, and 17 misses. Stop 1 has no row
    // below its first window because that window starts at frame 1.
    const Case cases[] = {
        {1, 1, true},   {1, 4, true},   {1, 5, false},  {1, 49, false}, {1, 50, true},  {1, 56, true},
        {2, 2, false},  {2, 3, true},   {2, 8, true},   {2, 9, false},  {2, 55, false}, {2, 56, true},
        {2, 62, true},  {3, 11, false}, {3, 12, true},  {3, 16, true},  {3, 17, false}, {3, 64, false},
        {3, 65, true},  {3, 69, true},  {4, 4, false},  {4, 5, true},   {4, 8, true},   {4, 9, false},
        {4, 58, false}, {4, 59, true},  {4, 62, true},
    };
    for (const auto& c : cases) {
        std::string label = "stop " + std::to_string(c.stop) + " on frame " + std::to_string(c.frame);
        Room8Run run;
        run.reachStops();
        auto from = run.mark();
        run.stopOn(c.stop, c.frame);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"ButtonPlastic"}) << label;
        EXPECT_EQ(run.c1().stopSolved(c.stop), c.hit) << label;
        EXPECT_EQ(run.stopBtn(c.stop).visible(), !c.hit) << label;
        // A hit stops the clip for good, while a miss only pauses it; half a second is still
        // inside that pause, so the frame must be unchanged in both cases.
        run.h().seconds(0.5);
        EXPECT_EQ(run.clip(c.stop).currentFrame(), c.frame) << label << ": the clip stands still";
    }
}

TEST(Room8Piano, AMissedStopPausesThenRunsOnFromItsFrame) {
    for (bool closeBetween : {false, true}) {
        std::string label = closeBetween ? "piano closed in the pause" : "piano open";
        Room8Run run;
        run.reachStops();
        // Frame 30 lies between the two windows of stop 3, so the tap misses.
        run.stopOn(3, 30);
        if (closeBetween) run.back();
        // The checks at 0.4 s and 0.85 s bracket the end of the pause. The mark is set after the
        // first wait, so the one ButtonPlastic heard later belongs to the restart and not to the
        // tap that missed.
        run.h().seconds(0.4);
        auto from = run.mark();
        if (!closeBetween) {
            ASSERT_TRUE(run.tap(run.stopBtn(3))) << label;
            EXPECT_TRUE(run.soundsSince(from).empty()) << label << ": the button is dead";
        }
        EXPECT_EQ(run.clip(3).currentFrame(), 30) << label;
        run.h().seconds(0.45);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"ButtonPlastic"}) << label;
        run.h().seconds(0.5);
        int frame = run.clip(3).currentFrame();
        // The clip must go on from frame 30, neither starting over nor jumping ahead, and about
        // half a second may carry it at most six frames.
        EXPECT_GT(frame, 30) << label;
        EXPECT_LE(frame, 36) << label;
        if (closeBetween) {
            // The back step closed the cover, so two taps bring the stops back; the cover is
            // already unlocked and needs no key.
            run.press(*run.c1().piano_btn);
            run.press(*run.c1().view_piano_btn);
        }
        // it answers again
        ASSERT_TRUE(run.stopBtn(3).visible()) << label;
        run.hit(3);
        EXPECT_TRUE(run.c1().stopSolved(3)) << label;
    }
}

// Every window stays up long enough to be hit, and the loop comes round to it again.
TEST(Room8Piano, TheClipsRunAtAPaceAPlayerCanHit) {
    Room8Run run;
    run.reachStops();
    for (int k = 1; k <= CloseupRoom8_1::STOPS; ++k) {
        auto& clip = run.clip(k);
        auto windows = CloseupRoom8_1::STOP_WINDOWS[k - 1];
        // A clip shorter than its second window's last frame could never show that window in full.
        EXPECT_GE(clip.totalFrames(), windows[1].last) << "clip b" << k << " holds its second window";
        for (auto w : windows) {
            clip.gotoAndStop(w.first);
            int ticks = 0;
            // The ticks are counted until the frame leaves the window, and the limit of 600 ends
            // the loop should the clip never move on. The narrowest windows, such as 5 to 8 for
            // stop 4, hold four frames, so each frame has to last 4.5 ticks on average to reach
            // 18.
            while (CloseupRoom8_1::inWindow(k, clip.currentFrame()) && ticks < 600) {
                run.h().frames(1);
                ++ticks;
            }
            EXPECT_GE(ticks, 18) << "b" << k << " from frame " << w.first;  // 0.3 s at the least
        }
        // From its last frame the clip has 0.2 s to wrap round; a clip that stayed at its end
        // would still be at frame 56 or later and fail the check.
        clip.gotoAndStop(clip.totalFrames());
        run.h().seconds(0.2);
        EXPECT_LE(clip.currentFrame(), 2) << "b" << k << " comes round to its first frame";
    }
}

TEST(Room8Piano, TheFourStopsInAnyOrderBringTheObjectButton) {
    const std::vector<int> orders[] = {{1, 2, 3, 4}, {4, 2, 1, 3}, {3, 1, 4, 2}};
    for (const auto& order : orders) {
        Room8Run run;
        run.reachStops();
        for (size_t i = 0; i < order.size(); ++i) {
            EXPECT_FALSE(run.c1().obj_btn->visible()) << "after " << i << " stops";
            auto from = run.mark();
            run.hit(order[i]);
            bool last = i + 1 == order.size();
            // Each hit also plays ButtonPlastic, so LeverPulled is counted on its own: it must
            // come with the fourth stop and with none before it, whatever the order.
            EXPECT_EQ(run.playedSince(from, "LeverPulled"), last ? 1 : 0) << "stop " << order[i];
        }
        EXPECT_TRUE(run.c1().obj_btn->visible());
        EXPECT_FALSE(run.c1().view_piano_btn->visible());
        EXPECT_TRUE(run.tap(*run.c1().obj_btn));
        EXPECT_TRUE(run.c1().roomComplete);
    }
}

// The piano closes its cover at every back step; opened again it gives back
// what was reached, so any number of visits leaves the room completable.
TEST(Room8Piano, ReopeningGivesBackWhatWasReached) {
    struct Case {
        const char* what;
        std::function<void(Room8Run&)> reach;
        // These fields say what must show after the cover is opened again: the unsolved stops, the
        // spot that still takes the knife, and the object button.
        std::vector<int> stopsShown;
        bool spotShown, objectShown;
    };
    const Case cases[] = {
        {"cover unlocked, paper whole",
         [](Room8Run& r) {
             r.openPiano();
             r.unlockCover();
         },
         {}, true, false},
        {"paper cut", [](Room8Run& r) { r.reachStops(); }, {1, 2, 3, 4}, false, false},
        {"stops 1 and 3 solved",
         [](Room8Run& r) {
             r.reachStops();
             r.hit(1);
             r.hit(3);
         },
         {2, 4}, false, false},
        {"all four solved", [](Room8Run& r) { r.reachObject(); }, {}, false, true},
        {"object taken",
         [](Room8Run& r) {
             r.reachObject();
             r.press(*r.c1().obj_btn);
         },
         {}, false, false},
    };
    for (const auto& c : cases) {
        Room8Run run;
        c.reach(run);
        // The first visit restores the state reached by play, the later ones a state that was
        // itself restored, so anything lost in one round shows up in the next.
        for (int visit = 1; visit <= 3; ++visit) {
            std::string label = std::string(c.what) + ", visit " + std::to_string(visit);
            run.back();
            EXPECT_TRUE(run.c1().door_closed->visible()) << label;
            // The inventory is noted before the cover is opened, because opening it again must
            // cost no key and hand nothing out.
            auto items = run.items();
            auto from = run.mark();
            run.press(*run.c1().piano_btn);
            ASSERT_TRUE(run.tap(*run.c1().view_piano_btn)) << label;
            // Click comes from opening the piano view and Unlock from the cover, which sounds
            // again although it was unlocked long before.
            EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Click", "Unlock"})) << label;
            EXPECT_FALSE(run.c1().door_closed->visible()) << label;
            EXPECT_EQ(run.items(), items) << label << ": nothing is taken";
            for (int k = 1; k <= 4; ++k) {
                bool shown = std::find(c.stopsShown.begin(), c.stopsShown.end(), k) != c.stopsShown.end();
                EXPECT_EQ(run.stopBtn(k).visible(), shown) << label << ": stop " << k;
            }
            EXPECT_EQ(run.c1().view_piano_btn->visible(), c.spotShown) << label;
            EXPECT_EQ(run.c1().obj_btn->visible(), c.objectShown) << label;
        }
        // and the road goes on from there
        if (c.spotShown) run.cutPaper();
        // Only the stops still showing are hit: 2 and 4 when 1 and 3 were solved before, none once
        // the object button is up or the object is taken.
        for (int k = 1; k <= 4; ++k)
            if (run.stopBtn(k).visible()) run.hit(k);
        if (run.c1().obj_btn->visible()) {
            ASSERT_TRUE(run.tap(*run.c1().obj_btn)) << c.what;
        }
        EXPECT_TRUE(run.c1().roomComplete) << c.what;
        // One object is expected even after three visits, and also in the row where it was taken
        // before the first of them.
        int objects = 0;
        for (auto& t : run.items()) objects += t == "objRoom8";
        EXPECT_EQ(objects, 1) << c.what;
    }
}

TEST(Room8Piano, AStopMissedBeforeTheBackStepAnswersOnlyAfterItsPause) {
    Room8Run run;
    run.reachStops();
    // Frame 30 is between stop 2's windows, 3 to 8 and 56 to 62, so the pause starts here and is
    // still running when the piano is opened again.
    run.stopOn(2, 30);
    run.reopenPiano();
    ASSERT_TRUE(run.stopBtn(2).visible());
    auto from = run.mark();
    // The button shows again at once, but showing it must not cut the pause short, so this tap
    // stays silent.
    ASSERT_TRUE(run.tap(run.stopBtn(2)));
    EXPECT_TRUE(run.soundsSince(from).empty());
    run.h().seconds(0.8);
    run.hit(2);
    EXPECT_TRUE(run.c1().stopSolved(2));
}

TEST(Room8Piano, TheHandOverPutsTheKnifeBackSelectedBeforeTheFreeze) {
    struct Case {
        std::vector<std::string> heldBefore;  // taken before the knife
        int knifeSlot, objectSlot, specialY;
    };
    // The key is used up on the cover before the helper gives the knife, so the knife takes the
    // first free slot: 0 in an empty inventory, 1 behind the glue. The object lands in the slot
    // after it, and the special background stands 91 lower for slot 2 than for slot 1, at 230
    // against 139.
    const Case cases[] = {
        {{}, 0, 1, 139},
        {{"ItemGlueRoom8"}, 1, 2, 230},
    };
    for (const auto& c : cases) {
        Room8Run run;
        for (auto& t : c.heldBefore) run.give(t);
        run.reachObject();
        ASSERT_TRUE(Inventory::items[c.knifeSlot]);
        ASSERT_EQ(Inventory::items[c.knifeSlot]->type, "ItemKnifeRoom8");
        auto from = run.mark();
        ASSERT_TRUE(run.tap(*run.c1().obj_btn));
        // the knife's landing and selection, then the object's
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Collect", "Click", "succ", "Collect"}));
        auto& knife = Inventory::items[c.knifeSlot];
        ASSERT_TRUE(knife);
        EXPECT_EQ(knife->type, "ItemKnifeRoom8");
        // The item's position is relative to the inventory, so the inventory's own position is
        // subtracted from the start point. It is read before any time passes, while the knife is
        // still at the start of its flight.
        EXPECT_EQ(knife->x(), 1250 - Inventory::_instance->x()) << "it flies in from (1250, 100)";
        EXPECT_EQ(knife->y(), 100 - Inventory::_instance->y());
        ASSERT_TRUE(Inventory::items[c.objectSlot]);
        EXPECT_EQ(Inventory::items[c.objectSlot]->type, "objRoom8");
        // The knife has to be the selected item when the inventory freezes, since the curtain may
        // still need cutting and nothing else can be selected by then.
        EXPECT_EQ(Inventory::getSelectedType(), "ItemKnifeRoom8");
        EXPECT_FALSE(Inventory::enabled);
        EXPECT_TRUE(Inventory::_instance->bgSpecial->visible());
        EXPECT_EQ(Inventory::_instance->bgSpecial->y(), c.specialY);
        EXPECT_TRUE(run.c1().roomComplete);
        EXPECT_FALSE(run.c1().object_room8->visible());
        EXPECT_FALSE(run.c1().obj_btn->visible());
        EXPECT_FALSE(run.c1().view_piano_btn->visible());

        auto& anim = *run.c1().animation;
        run.expectRewardGrows(anim, *run.c1().room8Target);
        run.h().seconds(4.2);
        EXPECT_FALSE(anim.visible());
        EXPECT_FALSE(run.c1().reward()->running());
        // handed over once
        run.c1().obj_btn->setVisible(true);
        from = run.mark();
        run.tap(*run.c1().obj_btn);
        EXPECT_TRUE(run.soundsSince(from).empty());
    }
}

}  // namespace room8test
