/*
 * Checks two linked puzzles: four levers shown by holding the tablet over the star map, and a lock
 * with four sliders in another closeup. Solving the levers uncovers the tablet in both closeups,
 * and from then on selecting it shows the overlay on the slider lock as well. The lock opens when
 * its four readouts show the right values, and its second button then raises the glass so that the
 * plant can be cut. Overlays and readouts are refreshed by frames, so many checks depend on how
 * much time the test lets pass before looking.
 */
#include <cmath>
#include <functional>

#include "Room14Fixture.h"

namespace room14test {

using runtime::DisplayObject;
using Map = r14::CloseupRoom14_4;
using Lock = r14::CloseupRoom14_5;

// ---- the overlays

TEST(Room14Tablet, TheOverlaysFollowTheSelectionEveryFrameOpenOrNot) {
    Room14Run run;
    auto& over4 = *run.c4().tablet_puzzle;
    auto& over5 = *run.c5().tablet_puzzle2;
    run.give("Room14Tablet");
    run.give("Room14Sample");
    struct Step {
        const char* what;
        std::function<void(Room14Run&)> act;
        bool shows4, shows5;
    };
    // The steps share one run and build on each other, so their order matters. Selecting an item
    // that is already selected lets it go, which is how the last step hides both overlays.
    const Step steps[] = {
        {"tablet selected, no closeup open", [](Room14Run& r) { r.select("Room14Tablet"); }, true, false},
        {"another item selected", [](Room14Run& r) { r.select("Room14Sample"); }, false, false},
        {"the levers solved, the tablet selected again",
         [](Room14Run& r) {
             // Setting the flag directly stands for solved levers without working them, so this
             // step tests only what the overlays do with it.
             r.c4().tabletPuzzleComplete = true;
             r.select("Room14Tablet");
         },
         true, true},
        {"the tablet let go", [](Room14Run& r) { r.select("Room14Tablet"); }, false, false},
    };
    for (const auto& s : steps) {
        s.act(run);
        // The overlays change on a frame, not on the selection itself, so one must pass before
        // looking.
        run.h().frames(1);
        EXPECT_EQ(over4.visible(), s.shows4) << s.what;
        EXPECT_EQ(over5.visible(), s.shows5) << s.what;
        if (!s.shows4) continue;
        for (int i = 0; i < Map::LEVERS; ++i) {
            EXPECT_TRUE(run.c4().downs[i]->visible()) << s.what;
            EXPECT_TRUE(run.c4().ups[i]->visible()) << s.what;
        }
    }
}

TEST(Room14Tablet, TheLeverOverlayLiesAboveTheStarLines) {
    Room14Run run;
    run.open(4);
    auto& c4 = run.c4();
    // Before the tablet is shown the star map is the topmost child, so the overlay has to be
    // placed above it for its buttons to get the presses.
    EXPECT_EQ(c4.getChildIndex(c4.starMap.get()), c4.numChildren() - 1);
    run.pressStars({14, 7});
    run.showTablet();
    EXPECT_EQ(c4.getChildIndex(c4.tablet_puzzle.get()), c4.numChildren() - 1);
    // the lever buttons take the presses where they cover the stars
    EXPECT_TRUE(run.tap(*c4.downs[0]));
    EXPECT_EQ(c4.starsClicked, (std::vector<int>{14, 7}));
}

TEST(Room14Tablet, TheLeversStartOnTheLadderButNotSolved) {
    Room14Run run;
    double ys[Map::LEVERS];
    for (int n = 1; n <= Map::LEVERS; ++n) {
        ys[n - 1] = run.lever(n).y();
        // Turns a height into a rung number, which must come out whole and lie from 0 at the top
        // to 6 at the bottom. The small tolerance is for floating point only.
        double rung = (ys[n - 1] - RUNG0) / RUNG;
        EXPECT_NEAR(rung, std::round(rung), 1e-9) << "l" << n;
        EXPECT_GE(rung, 0) << "l" << n;
        EXPECT_LE(rung, 6) << "l" << n;
    }
    EXPECT_FALSE(Map::leversSolved(ys[0], ys[1], ys[2], ys[3]));
    // One solution is rungs 4, 2, 4 and 5, counted from the top for levers 1 to 4.
    EXPECT_TRUE(Map::leversSolved(rungY(4), rungY(2), rungY(4), rungY(5)));
}

TEST(Room14Tablet, ALeverMovesARungUnlessAtItsEnd) {
    struct Case {
        char way;
        double from, to;
    };
    // y grows downwards, so up subtracts a rung. A lever moves by a full rung from wherever it
    // stands and is not snapped to the ladder. At the bottom, 250 may still move down but 250.1
    // may not.
    const Case cases[] = {
        {'u', rungY(0), rungY(0)},       // the top refuses up
        {'u', rungY(1), rungY(0)},
        {'u', 40, 40 - RUNG},            // the top window's bounds are outside it
        {'u', 30, 30 - RUNG},
        {'d', rungY(6), rungY(6)},       // the bottom refuses down
        {'d', rungY(5), rungY(6)},
        {'d', 250, 250 + RUNG},
        {'d', 250.1, 250.1},
    };
    for (const auto& c : cases) {
        Room14Run run;
        run.open(4);
        run.showTablet();
        run.lever(2).setY(c.from);
        auto from = run.mark();
        run.pressLever(c.way, 2);
        // A refused press sounds just like one that moves the lever, so the height is the only
        // sign of a refusal.
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Buttons"}) << c.way << " from " << c.from;
        EXPECT_NEAR(run.lever(2).y(), c.to, 1e-9) << c.way << " from " << c.from;
        // Lever 2 is left out because setY placed it by hand.
        for (int n : {1, 3, 4}) EXPECT_EQ(run.lever(n).y(), run.c5().levers[n - 1]->y()) << "l" << n;
    }
}

TEST(Room14Tablet, TheSolvedLeversUncoverBothTabletsHalfASecondLater) {
    Room14Run run;
    run.open(4);
    run.showTablet();
    auto from = run.mark();
    run.solveLevers();
    EXPECT_EQ(run.playedSince(from, "Blip"), 1);
    EXPECT_EQ(run.soundsSince(from).back(), "Blip");
    // The blip comes at once, but the tablet stays covered at 0.45 seconds and is uncovered by
    // 0.55.
    run.h().seconds(0.45);
    EXPECT_FALSE(run.c4().tabletPuzzleComplete);
    EXPECT_TRUE(run.c4().hider->visible());
    run.h().seconds(0.1);
    EXPECT_TRUE(run.c4().tabletPuzzleComplete);
    for (auto* hider : {run.c4().hider.get(), run.c5().hider.get()}) EXPECT_FALSE(hider->visible());
    for (int n = 1; n <= Map::LEVERS; ++n) {
        EXPECT_FALSE(run.c4().levers[n - 1]->visible()) << n;
        EXPECT_FALSE(run.c5().levers[n - 1]->visible()) << n;
    }
    // the buttons still move the hidden levers; back into the windows, it blips again
    from = run.mark();
    run.pressLever('d', 1);
    run.pressLever('u', 1);
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Buttons", "Buttons", "Blip"}));
    // Long enough for whatever the second blip sets off after half a second, which must leave the
    // puzzle complete.
    run.h().seconds(0.6);
    EXPECT_TRUE(run.c4().tabletPuzzleComplete);
}

// ---- the slider lock

TEST(Room14Lock, AReadoutShowsTheOpeningValueWithinTwoOfIt) {
    struct Case {
        int slider;
        double y;
        int shows;
    };
    // Away from the opening value a readout is y - 250, rounded with halves going up: 260.5 gives
    // 11 and 260.49 gives 10. Strictly within two of the opening height it shows the opening value
    // instead, so slider 1 at 279.99 reads 28 where rounding would give 30. At 276 and 280
    // exactly, plain rounding applies.
    const Case cases[] = {
        {1, 276, 26},    {1, 276.01, 28}, {1, 279.99, 28}, {1, 280, 30},  {1, 301, 51},
        {1, 260.5, 11},  {1, 260.49, 10}, {2, 321.1, 73},  {2, 325, 75},  {3, 290.5, 42},
        {3, 294.5, 45},  {4, 336.2, 88},  {4, 250, 0},     {4, 350, 100},
    };
    for (const auto& c : cases) EXPECT_EQ(Lock::readout(c.slider, c.y), c.shows) << "s" << c.slider << " at " << c.y;

    Room14Run run;
    // These follow from the starting heights: 301, 261, 335 and 291, each less 250.
    const char* start[] = {"51", "11", "85", "41"};
    for (int i = 1; i <= Lock::SLIDERS; ++i) {
        EXPECT_EQ(run.slider(i).y(), Lock::tracks[i - 1].startY) << i;
        EXPECT_EQ(run.readout(i), start[i - 1]) << i;
    }
}

TEST(Room14Lock, ReadoutsFollowAHeldSliderFrameByFrameAndTheReleaseReadsThem) {
    Room14Run run;
    run.open(5);
    auto& s = run.slider(1);
    // moved into the window and let go within the frame: the readout has not caught up
    auto from = run.mark();
    // Moves slider 1 from 301 to 278, inside its window, without letting a frame pass. The two
    // sounds are one for the press and one for the release.
    run.slide(1, -23, 0);
    EXPECT_EQ(s.y(), 278);
    EXPECT_EQ(run.readout(1), "51");
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Padlock", "Padlock"}));
    // once released, frames no longer refresh it
    run.h().frames(3);
    EXPECT_EQ(run.readout(1), "51");
    // Holding the slider again without moving it is enough to bring the readout up to date.
    run.slide(1, 0);
    EXPECT_EQ(run.readout(1), "28");

    run.downAt(s.x(), s.y());
    // From 278 the slider goes to 318, which reads 318 - 250 = 68 after one frame.
    run.moveAt(s.x(), s.y() + 40);
    run.h().frames(1);
    EXPECT_EQ(run.readout(1), "68");
    EXPECT_TRUE(run.c5().dragging());
    EXPECT_EQ(run.c5().slider, "s1");
    EXPECT_EQ(run.c5().horizontalDistr, 653);
    run.upAt(s.x(), s.y());
    EXPECT_FALSE(run.c5().dragging());
}

TEST(Room14Lock, SlidersRunOnTheirTracksOnly) {
    struct Case {
        double dx, dy;
        double y;
    };
    // Slider 1 starts at 301, so the first two moves would reach 101 and 601 and are held at the
    // track's ends, 250 and 350. The third moves 20 up to 281, while its sideways part is ignored.
    const Case cases[] = {{0, -200, 250}, {0, 300, 350}, {90, -20, 281}};
    for (const auto& c : cases) {
        Room14Run run;
        run.open(5);
        auto& s = run.slider(1);
        double x = s.x(), y = s.y();
        run.downAt(x, y);
        run.moveAt(x + c.dx, y + c.dy);
        run.upAt(x + c.dx, y + c.dy);
        EXPECT_EQ(s.x(), 653) << c.dy;
        EXPECT_EQ(s.y(), c.y) << c.dy;
    }
}

TEST(Room14Lock, TheLockOpensOnlyWithEveryReadoutRight) {
    struct Case {
        const char* what;
        double y1, y2, y3, y4;
        bool opens;
    };
    // With one slider at its bound, 276 reads 26 rather than 28, or 294 reads 44 rather than 42,
    // and that alone keeps the lock shut.
    const Case cases[] = {
        {"the middles", 278, 323, 292, 338, true},
        {"just inside", 276.5, 321.5, 290.5, 336.5, true},
        {"one at its bound", 276, 323, 292, 338, false},
        {"one at the other bound", 278, 323, 294, 338, false},
        {"the start", 301, 261, 335, 291, false},
    };
    for (const auto& c : cases)
        for (bool tabletHeld : {false, true}) {
            Room14Run run;
            if (tabletHeld) run.give("Room14Tablet");
            run.open(5);
            auto from = run.mark();
            run.setLock(c.y1, c.y2, c.y3, c.y4);
            auto& lock = run.c5();
            EXPECT_EQ(lock.lockOpen(), c.opens) << c.what;
            EXPECT_EQ(run.playedSince(from, "PressureBalance"), c.opens ? 1 : 0) << c.what;
            EXPECT_EQ(lock.open_btn->visible(), !c.opens) << c.what;
            EXPECT_EQ(lock.open_btn2->visible(), c.opens) << c.what;
            // Opening the lock takes the tablet out of the inventory, while a failed try leaves it
            // there. A run that never held it must not have it afterwards either way.
            EXPECT_EQ(run.has("Room14Tablet"), tabletHeld && !c.opens) << c.what;
            if (!c.opens) continue;
            // the sliders are fixed, the symbol fading out
            double y = run.slider(2).y();
            from = run.mark();
            run.slide(2, 20);
            EXPECT_EQ(run.slider(2).y(), y) << c.what;
            EXPECT_TRUE(run.soundsSince(from).empty()) << c.what;
            run.h().seconds(6.1);
            EXPECT_DOUBLE_EQ(lock.toxic_symbol->alpha(), 0) << c.what;
            // The fade takes the symbol to alpha 0 but does not hide it. It is hidden only when
            // the second button is pressed.
            EXPECT_TRUE(lock.toxic_symbol->visible()) << c.what;
        }
}

TEST(Room14Lock, TheShutCaseFlashesItsWarning) {
    Room14Run run;
    run.open(5);
    auto& sym = *run.c5().toxic_symbol;
    auto from = run.mark();
    run.press(*run.c5().open_btn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"selection"});
    // The flash drops the symbol to nothing within about a quarter of a second and then brings it
    // back slowly: past half at 2.22 seconds and full by 4.32.
    run.h().seconds(0.22);
    EXPECT_DOUBLE_EQ(sym.alpha(), 0);
    run.h().seconds(2);
    EXPECT_GT(sym.alpha(), 0.5);
    run.h().seconds(2.1);
    EXPECT_DOUBLE_EQ(sym.alpha(), 1);
    EXPECT_FALSE(run.c5().lockOpen());
}

// A flash still running when the lock opens must not bring the symbol back.
TEST(Room14Lock, ALockOpenedDuringAFlashKeepsItsSymbolFadingOut) {
    Room14Run run;
    run.open(5);
    // Three sliders are right and the fourth reads 50 instead of 88, so the lock is still shut for
    // the flash and a single slide then opens it.
    run.setLock(278, 323, 292, 300);
    run.press(*run.c5().open_btn);
    run.slideTo(4, 338);  // a frame: still inside the flash's first quarter second
    ASSERT_TRUE(run.c5().lockOpen());
    // Longer than a whole flash, which would have the symbol back at full alpha by about 4.3
    // seconds if it were left running.
    run.h().seconds(6.1);
    EXPECT_DOUBLE_EQ(run.c5().toxic_symbol->alpha(), 0);
}

TEST(Room14Lock, TheSecondButtonRaisesTheGlassOnce) {
    Room14Run run;
    run.openLock();
    auto& lock = run.c5();
    auto from = run.mark();
    run.press(*lock.open_btn2);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"LeverPulled"});
    EXPECT_TRUE(lock.glassRaised());
    EXPECT_FALSE(lock.toxic_symbol->visible());
    EXPECT_TRUE(run.scene().glass_off->visible());
    EXPECT_TRUE(run.c3().glass_up->visible());
    EXPECT_TRUE(run.c3().plant_btn->visible());
    // The button can still be pressed after the glass is up, so a second press has to be silent.
    from = run.mark();
    run.press(*lock.open_btn2);
    EXPECT_TRUE(run.soundsSince(from).empty());

    // the plant can be cut now
    run.closeAll();
    run.open(3);
    run.hold("Room14Scissors");
    run.press(*run.c3().plant_btn);
    EXPECT_TRUE(run.c3().cut_flowers->visible());
    EXPECT_TRUE(run.scene().plant_cut->visible());
    // The whole list is compared, so the plant must be there exactly once and with no other item
    // beside it.
    EXPECT_EQ(run.items(), std::vector<std::string>{"Room14Plant"});
    run.expectFlewFrom("Room14Plant", run.c3().plant_btn->x(), run.c3().plant_btn->y());
}

}  // namespace room14test
