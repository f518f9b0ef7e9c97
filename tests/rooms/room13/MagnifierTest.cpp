/*
 * Drives closeup 6 with the pointer and the inventory selection, and checks what is seen and heard
 * while the painting is searched for hints. A drag moves the painting under a lens that stays put.
 * With the lens tool selected the dragging frames add up, and the fifteenth tests the painting's
 * place against the near zone and the found window of the current stage. Being near starts the
 * blinker's pulse; a find ends the drag and fades the hint in. Stages entered on the symbol lock
 * of closeup 4 move the search on to the next hint, so several tests go back and forth between the
 * two closeups.
 */
#include <functional>

#include "Room13Fixture.h"

namespace room13test {

using Magnifier = r13::CloseupRoom13_6;

namespace {

// Closeup 6 opened with the lens tool held and the painting dragged to (x, y)
// and held there for one position test; then closed again.
void search(Room13Run& run, double x, double y) {
    run.open(6);
    // Fifteen dragging frames reach a position test whatever count an earlier drag left: with 10
    // left over it comes on the fifth frame, with none on the last.
    run.dragPainting(x, y, 15);
    run.closeAll();
}

}  // namespace

TEST(Room13Magnifier, EachHintHasItsNearZoneAndFoundWindow) {
    struct Case {
        int stage;
        double x, y;
        bool near, found;
    };
    // From a place that is found, one coordinate at a time is moved onto a limit. For stage 1, x
    // must lie strictly between -995 and -895 and y strictly between -305 and -225, while being
    // near takes x up to and including -805 and y up to and including -120. A place can thus be
    // near without being found.
    const Case cases[] = {
        {1, -900, -230, true, true},
        {1, -895, -230, true, false},  // the window's bounds are excluded
        {1, -995, -230, true, false},
        {1, -900, -305, true, false},
        {1, -900, -225, true, false},
        {1, -805, -120, true, false},  // the zone's bounds are included
        {1, -804, -120, false, false},
        {1, -805, -119, false, false},
        {2, -1200, -60, true, false},
        {2, -1150, -60, true, true},
        {2, -1150, -91, false, false},
        {2, -1000, -90, true, false},
        {2, -999, -60, false, false},
        {2, -1150, -30, true, false},
        {3, 300, -280, true, true},
        {3, 29, -280, false, false},
        {3, 30, -120, true, false},
        {3, 330, -280, true, false},
        {3, 300, -119, false, false},
    };
    for (const auto& c : cases) {
        const auto& s = Magnifier::HINT_STAGES[c.stage - 1];
        EXPECT_EQ(s.near(c.x, c.y), c.near) << c.stage << ": " << c.x << ", " << c.y;
        EXPECT_EQ(s.found(c.x, c.y), c.found) << c.stage << ": " << c.x << ", " << c.y;
    }
}

// The selection is watched frame by frame even while the closeup is shut, so holding the item
// before or after opening must give the same picture.
TEST(Room13Magnifier, TheViewFollowsTheSelectionOpenOrNot) {
    struct Case {
        const char* held;
        bool noLense, tool, toolBg, indicator, blinker, hints, fake;
    };
    const Case cases[] = {
        {"", true, false, false, false, false, false, false},
        {"Room13Tool", false, true, true, false, false, false, true},
        {"Room13Tool_lense", false, true, true, true, true, true, false},
        {"Room13Spear", true, false, false, false, false, false, false},  // any other item changes nothing
    };
    for (const auto& c : cases)
        for (bool openFirst : {false, true}) {
            Room13Run run;
            if (openFirst) run.open(6);
            if (*c.held) run.hold(c.held);
            if (!openFirst) run.open(6);
            auto& m = run.c6();
            std::string label = std::string(c.held) + (openFirst ? ", open" : ", closed");
            EXPECT_EQ(m.no_lense->visible(), c.noLense) << label;
            EXPECT_EQ(m.tool->visible(), c.tool) << label;
            EXPECT_EQ(m.tool_bg->visible(), c.toolBg) << label;
            EXPECT_EQ(m.indicator_bg->visible(), c.indicator) << label;
            EXPECT_EQ(m.blinker->visible(), c.blinker) << label;
            EXPECT_EQ(m.viewingHints, c.hints) << label;
            EXPECT_EQ(m.viewingFake, c.fake) << label;
            // With the lens tool the blinker is on display but fully transparent; the pulse raises
            // its alpha later, so visible() alone does not tell whether it can be seen.
            if (c.blinker) {
                EXPECT_EQ(m.blinker->alpha(), 0) << label;
            }
        }
    // nothing held again: the cover comes back over what was shown
    Room13Run run;
    run.hold("Room13Tool_lense");
    run.deselect();
    auto& m = run.c6();
    EXPECT_TRUE(m.no_lense->visible());
    // Losing the selection puts the cover back and ends the hint view but leaves the tool clip
    // visible beneath, so the cover has to hide it.
    EXPECT_TRUE(m.tool->visible());
    EXPECT_FALSE(m.viewingHints);
}

TEST(Room13Magnifier, WithTheBareToolThePaintingDragsButNothingShows) {
    Room13Run run;
    run.hold("Room13Tool");
    run.open(6);
    auto& m = run.c6();
    auto from = run.mark();
    // This is the place where hint 1 is found with the lens, held for 90 frames, long enough for
    // six position tests. The count staying at 0 shows that the bare tool does not even start
    // counting.
    run.dragPainting(-900, -230, 90);
    EXPECT_EQ(m.largePainting->x(), -900);
    EXPECT_EQ(m.largePainting->y(), -230);
    EXPECT_FALSE(m.hints[0]->visible());
    EXPECT_FALSE(m.proxymity1);
    EXPECT_EQ(m.frameJumper, 0);
    EXPECT_TRUE(run.soundsSince(from).empty());
}

TEST(Room13Magnifier, TheDragStaysInItsBounds) {
    Room13Run run;
    auto& m = run.lensView();
    // Both coordinates overshoot, so x stops at -1200 and y at 10. The next drag takes its grab
    // offset from that clamped place, then overshoots the opposite ends.
    run.dragPainting(-2000, 500, 1);
    EXPECT_EQ(m.largePainting->x(), -1200);
    EXPECT_EQ(m.largePainting->y(), 10);
    run.dragPainting(900, -900, 1);
    EXPECT_EQ(m.largePainting->x(), 350);
    EXPECT_EQ(m.largePainting->y(), -340);
    // the magnifier itself stays put
    EXPECT_EQ(m.tool->x(), Room13Run::LENS_X);
    EXPECT_EQ(m.tool->y(), Room13Run::LENS_Y);
}

TEST(Room13Magnifier, TheHintShowsAtTheNextTestOnItsPlace) {
    struct Case {
        int stage;
        double x, y;
        bool found;
    };
    // For stage 2 the request for -1300 is clamped to -1200, which is the excluded edge of the
    // found window, so nothing is found there; ten further right, at -1190, the hint is.
    const Case cases[] = {
        {1, -900, -230, true},
        {1, -895, -230, false},
        {2, -1300, -60, false},  // pushed against the left end of the bounds
        {2, -1190, -60, true},
        {3, 300, -280, true},
        {3, 29, -280, false},
    };
    for (const auto& c : cases) {
        Room13Run run;
        auto& m = run.c6();
        // where the lock would have moved the search on to
        m.hintNumber = c.stage;
        // Stages after the first are loaded when the lens tool is seen selected with this flag
        // set, so both fields must be in place before the hold below. Stage 1 is loaded from the
        // start and needs no reset.
        m.resetRequired = c.stage > 1;
        run.hold("Room13Tool_lense");
        run.open(6);
        std::string label = std::to_string(c.stage) + ": " + std::to_string(c.x) + ", " + std::to_string(c.y);
        auto from = run.mark();
        // Fourteen frames stop one short of the test, which pins the find to the single frame that
        // follows.
        run.holdPainting(c.x, c.y, 14);
        EXPECT_FALSE(m.hintFound) << label;
        run.h().frames(1);
        run.releaseMagnifier();
        EXPECT_EQ(m.hintFound, c.found) << label;
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(m.hints[n - 1]->visible(), c.found && n == c.stage) << label;
        EXPECT_EQ(run.playedSince(from, "flashlight"), c.found ? 1 : 0) << label;
        if (c.found) {
            // The hint appears almost transparent, at 0.01, and has faded in fully 2.6 seconds
            // later.
            EXPECT_DOUBLE_EQ(m.hints[c.stage - 1]->alpha(), 0.01) << label;
            run.h().seconds(2.6);
            EXPECT_DOUBLE_EQ(m.hints[c.stage - 1]->alpha(), 1) << label;
            EXPECT_FALSE(m.proxymity1) << label;
        }
    }
}

TEST(Room13Magnifier, AFindEndsTheDragWithThePointerStillDown) {
    Room13Run run;
    auto& m = run.lensView();
    run.holdPainting(-900, -230, 15);
    ASSERT_TRUE(m.hintFound);
    // The pointer is still down, yet the find has let go of the painting, so this move must not
    // carry it along.
    run.movePainting(-700, -100);
    run.h().frames(30);
    EXPECT_EQ(m.largePainting->x(), -900);
    run.releaseMagnifier();
    // the magnifier takes no press now
    run.dragPainting(-700, -100, 1);
    EXPECT_EQ(m.largePainting->x(), -900);
    // the lens tool selected anew: the painting drags, but nothing more is found
    run.deselect();
    run.select("Room13Tool_lense");
    run.h().frames(1);
    auto from = run.mark();
    // The new place lies inside hint 1's window too, and 60 frames would allow four tests. Silence
    // here means the earlier find suppresses both the find and the near pulse until a later stage.
    run.dragPainting(-950, -250, 60);
    EXPECT_EQ(m.largePainting->x(), -950);
    EXPECT_EQ(run.playedSince(from, "flashlight"), 0);
    EXPECT_EQ(run.playedSince(from, "Buttons"), 0);
    EXPECT_TRUE(m.hints[0]->visible());
}

TEST(Room13Magnifier, TheFrameCountCarriesOverFromDragToDrag) {
    Room13Run run;
    auto& m = run.lensView();
    // Ten frames outside the near zone, then four more at hint 1's place, make 14; the next one is
    // the fifteenth and finds it, and the count starts over from 0.
    run.dragPainting(-600, -60, 10);
    EXPECT_EQ(m.frameJumper, 10);
    // frames between drags do not count
    run.h().frames(30);
    run.holdPainting(-900, -230, 4);
    EXPECT_FALSE(m.hintFound);
    run.h().frames(1);
    EXPECT_TRUE(m.hintFound);
    EXPECT_EQ(m.frameJumper, 0);
    run.releaseMagnifier();
}

TEST(Room13Magnifier, TheBlinkerPulsesOnceASecondWhileThePaintingIsNear) {
    Room13Run run;
    auto& m = run.lensView();
    auto from = run.mark();
    // At -880 the painting is inside the near zone, which ends at -805, but right of the found
    // window, which ends at -895. It therefore pulses without ending the drag.
    run.holdPainting(-880, -200, 15);
    EXPECT_TRUE(m.proxymity1);
    EXPECT_EQ(run.playedSince(from, "Buttons"), 1);
    run.h().seconds(0.5);
    EXPECT_NEAR(m.blinker->alpha(), 0.6, 0.001);
    // released, the painting stays near and the pulse goes on
    run.releaseMagnifier();
    from = run.mark();
    // The mark is set about half a second into the first pulse, so 2.2 seconds reach from 0.5 to
    // 2.7 and take in the pulses that start at 1 and 2.
    run.h().seconds(2.2);
    EXPECT_EQ(run.playedSince(from, "Buttons"), 2);
    EXPECT_TRUE(m.pulsing());
}

// Coming back near within a pulse's second keeps the one pulse going: it is
// not joined by a second one with its own "Buttons".
TEST(Room13Magnifier, ComingBackNearAddsNoSecondPulse) {
    struct Case {
        const char* away;  // what made the painting count as not near
        std::function<void(Room13Run&)> leave;
    };
    const Case cases[] = {
        {"the painting moved away",
         [](Room13Run& r) {
             // Outside the near zone, and held for 15 frames because nearness is only judged anew
             // at a position test.
             r.movePainting(-475, -51);
             r.h().frames(15);
             EXPECT_FALSE(r.c6().proxymity1);
         }},
        {"a back press",
         [](Room13Run& r) {
             r.releaseMagnifier();
             r.back();
             EXPECT_FALSE(r.c6().proxymity1);
             r.open(6);
             // The painting is grabbed again because movePainting works from the offset taken at
             // the press, and the back press ended the earlier drag.
             r.pressMagnifier();
         }},
    };
    for (const auto& c : cases) {
        Room13Run run;
        auto& m = run.lensView();
        run.holdPainting(-880, -200, 15);
        ASSERT_TRUE(m.pulsing()) << c.away;
        c.leave(run);
        auto from = run.mark();
        run.movePainting(-870, -190);
        run.h().frames(15);
        EXPECT_TRUE(m.proxymity1) << c.away;
        run.h().seconds(2.2);
        // One pulse sounds twice in 2.2 seconds. A second one started on the return would add its
        // own sounds and push the count above two.
        EXPECT_EQ(run.playedSince(from, "Buttons"), 2) << c.away;
        run.releaseMagnifier();
    }
}

// Leaving stops further pulses, but the one under way is allowed to fade out: no more sound comes,
// and after three seconds the blinker is transparent and no longer pulsing.
TEST(Room13Magnifier, ABackPressEndsThePulsingAfterTheFade) {
    Room13Run run;
    auto& m = run.lensView();
    run.dragPainting(-880, -200, 15);
    run.h().seconds(1.2);
    ASSERT_TRUE(m.pulsing());
    run.back();
    auto from = run.mark();
    run.h().seconds(3);
    EXPECT_EQ(run.playedSince(from, "Buttons"), 0);
    EXPECT_FALSE(m.pulsing());
    EXPECT_DOUBLE_EQ(m.blinker->alpha(), 0);
}

TEST(Room13Magnifier, ALockStageMovesTheSearchOnAtTheNextLensSelection) {
    // With the lens tool kept selected the new stage is taken up while the lock is still open;
    // without it the reset waits for the next selection.
    for (bool heldThrough : {true, false}) {
        Room13Run run;
        auto& m = run.lensView();
        // Moves the painting off the place a reset gives it, so that -600 and -475 tell the two
        // states apart. Five frames are too few for a position test.
        run.dragPainting(-600, -100, 5);
        run.closeAll();
        if (!heldThrough) run.deselect();
        // stage 1 before hint 1 was found
        run.openLock();
        run.enterStages(1);
        run.closeAll();
        std::string label = heldThrough ? "held" : "selected again";
        EXPECT_EQ(m.hintNumber, 2) << label;
        if (!heldThrough) {
            EXPECT_EQ(m.largePainting->x(), -600) << label;
            EXPECT_TRUE(m.resetRequired) << label;
            run.select("Room13Tool_lense");
            run.h().frames(1);
        }
        EXPECT_FALSE(m.resetRequired) << label;
        EXPECT_EQ(m.largePainting->x(), -475) << label;
        EXPECT_EQ(m.largePainting->y(), -51) << label;
        // This is the right-hand limit of hint 2's near zone, which shows that the stage's data
        // was swapped along with the number.
        EXPECT_EQ(m.stage.generalProximityX, -1000) << label;
        EXPECT_TRUE(m.indicator_bg->visible()) << label;
        // hint 1 is no longer there to find; hint 2 is
        search(run, -900, -230);
        EXPECT_FALSE(m.hintFound) << label;
        search(run, -1150, -60);
        EXPECT_TRUE(m.hints[1]->visible()) << label;
        EXPECT_FALSE(m.hints[0]->visible()) << label;
    }
}

// Selecting the lens tool again must not wipe a find; entering the next lock stage does, clearing
// both the hint and the flag so that the search can begin again.
TEST(Room13Magnifier, AFoundHintStaysUntilTheNextStageBegins) {
    Room13Run run;
    run.hold("Room13Tool_lense");
    auto& m = run.c6();
    search(run, -900, -230);
    ASSERT_TRUE(m.hints[0]->visible());
    run.deselect();
    run.select("Room13Tool_lense");
    run.h().frames(1);
    EXPECT_TRUE(m.hints[0]->visible());
    run.openLock();
    run.enterStages(1);
    EXPECT_FALSE(m.hints[0]->visible());
    EXPECT_FALSE(m.hintFound);
}

TEST(Room13Magnifier, TheViewNoLongerChangesOnceTheLastHintIsFound) {
    Room13Run run;
    run.hold("Room13Tool_lense");
    auto& m = run.c6();
    search(run, -900, -230);
    run.openLock();
    run.enterStages(1);
    run.closeAll();
    search(run, -1150, -60);
    run.openLock();
    // The second stage is typed out because enterStages begins with the first one. The wait covers
    // the pause after which the lock clears its symbols.
    run.pressKeys({1, 2, 7, 8});
    run.h().seconds(0.9);
    run.closeAll();
    EXPECT_TRUE(m.watching());
    search(run, 300, -280);
    EXPECT_TRUE(m.hints[2]->visible());
    EXPECT_FALSE(m.watching());
    run.deselect();
    run.h().frames(5);
    // Elsewhere a deselection brings the cover back, but the watcher has stopped with the third
    // find, so the view stays as it was.
    EXPECT_FALSE(m.no_lense->visible());
    EXPECT_TRUE(m.viewingHints);
}

}  // namespace room13test
