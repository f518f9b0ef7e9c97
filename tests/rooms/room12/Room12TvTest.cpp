/*
 * Plays the TV puzzle through presses, drags and elapsed frames, and checks the objects and sounds
 * that result. The tests follow the puzzle's own order: four digit wheels open the tuning, two
 * sliders then scale wave2, and the match leads on to the cracked and the broken glass. Every case
 * builds its own Room12Run, so no state carries over between cases. soundsSince reads from a mark,
 * which therefore has to be taken after the setup and right before the action under test.
 */
#include <functional>

#include "Room12Fixture.h"

namespace room12test {

using runtime::DisplayObject;

namespace {
// The speakers placed, the TV switched on and its view open.
Room12Run& openTv(Room12Run& run) {
    run.placeSpeakers();
    run.switchTvOn();
    run.press(*run.c1().tv_btn);
    return run;
}

// The height matched, then slider 1 pressed at its start and, a frame later,
// the pointer moved to x: still held, no frame since.
void holdWidthAt(Room12Run& run, double x) {
    run.reachTuning();
    // Slider 2 sets the height to 0.15 + x / 900, so 765 gives exactly 1 and only the width is
    // left to match.
    run.slide(*run.c1().slider2, 765);
    // Slider 1 sets the width to x / 200 - 0.45, so its start at 782 is the untouched width of
    // 3.46.
    run.downAt(782, 188);
    run.h().frames(1);
    run.moveAt(x, 188);
}
}  // namespace

TEST(Room12Tv, TheWheelsStartAgainAtEveryOpening) {
    Room12Run run;
    openTv(run);
    auto& c = run.c1();
    // From 1, eight presses reach 9 and the ninth wraps to 0.
    for (int i = 0; i < 9; ++i) run.press(*c.wheels[0]);
    EXPECT_EQ(c.digits[0]->text(), "0");  // past 9

    // These are the first three digits of the code 9 6 2 5, so the reopening has to wipe a code
    // that is one wheel short.
    run.setWheel(1, 9);
    run.setWheel(2, 6);
    run.setWheel(3, 2);
    run.back();
    run.press(*c.tv_btn);
    for (auto& d : c.digits) EXPECT_EQ(d->text(), "1");
    // The click shows that the wheels are live again, not merely redrawn.
    auto from = run.mark();
    run.press(*c.wheels[3]);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"UICLICK"});

    // from the tuning on, its ground lies over the wheels, which start again unseen
    run.back();
    run.enterCode();
    run.h().seconds(0.6);
    run.back();
    run.press(*c.tv_btn);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c.digits[i]->text(), "1") << i;
        EXPECT_TRUE(c.wheels[i]->visible()) << i;
        from = run.mark();
        // The wheel is visible but covered: a press neither sounds nor turns it, which tells this
        // state from the reopening above.
        run.press(*c.wheels[i]);
        EXPECT_TRUE(run.soundsSince(from).empty()) << i;
        EXPECT_EQ(c.digits[i]->text(), "1") << i;
    }
    EXPECT_TRUE(c.ferquencyBg->visible());
}

TEST(Room12Tv, TheLockOpensOnTheTapThatCompletesTheCode) {
    const int code[] = {9, 6, 2, 5};
    const std::vector<int> orders[] = {{1, 2, 3, 4}, {4, 3, 2, 1}, {2, 4, 1, 3}};
    for (const auto& order : orders) {
        Room12Run run;
        openTv(run);
        auto& c = run.c1();
        std::string label = "last wheel " + std::to_string(order.back());
        // The wheels in an order count from 1. The last one is left one short: for 1, 2, 3, 4
        // wheel 4 stops at 4, and a single tap then makes it 5.
        for (int k : order) run.setWheel(k, code[k - 1] - (k == order.back()));
        // Longer than the opening takes, so a lock that accepted the unfinished code would show
        // here.
        run.h().seconds(0.6);
        EXPECT_FALSE(c.ferquencyBg->visible()) << label;

        run.press(*c.wheels[order.back() - 1]);
        // the wheels are dead at once
        auto from = run.mark();
        run.press(*c.wheels[0]);
        EXPECT_TRUE(run.soundsSince(from).empty()) << label;
        EXPECT_EQ(c.digits[0]->text(), "9") << label;
        // The tuning appears between 0.4 and 0.6 s after the completing tap, with one click of its
        // own. The mark is taken at 0.4 s so that only this click is counted.
        run.h().seconds(0.4);
        EXPECT_FALSE(c.ferquencyBg->visible()) << label;
        from = run.mark();
        run.h().seconds(0.2);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"UICLICK"}) << label;
        for (auto* o : {c.ferquencyBg.get(), c.slider1.get(), c.slider2.get(), c.wave1.get(), c.wave2.get(),
                        c.puzzle_screen.get()})
            EXPECT_TRUE(o->visible()) << label << " " << o->name();
        EXPECT_FALSE(c.unlock_screen->visible()) << label;
    }
}

TEST(Room12Tv, ASliderRefusesUntilBothSpeakersStand) {
    // Both speakers placed is left out, since the tests below tune in that state.
    const std::pair<bool, bool> placed[] = {{false, false}, {true, false}, {false, true}};
    for (auto [first, second] : placed) {
        Room12Run run;
        run.placeSpeakers(first, second);
        run.switchTvOn();
        run.enterCode();
        run.h().seconds(0.6);
        auto& c = run.c1();
        std::string label = std::string(first ? "spot 1" : "") + (second ? "spot 2" : "") + " taken";
        for (auto* slider : {c.slider1.get(), c.slider2.get()}) {
            double x = slider->x();
            auto from = run.mark();
            run.slide(*slider, 500, 3);
            // One refusal sounds for the whole slide, not one for each step of it.
            EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"ToyCarNoMove"}) << label;
            EXPECT_EQ(slider->x(), x) << label;
        }
        EXPECT_DOUBLE_EQ(c.wave2->scaleX(), 3.46) << label;
        EXPECT_DOUBLE_EQ(c.wave2->scaleY(), 0.53) << label;
    }
}

TEST(Room12Tv, EachSliderSetsOnlyItsOwnScale) {
    struct Case {
        int slider;
        double x, scaleX, scaleY;
    };
    // Slider 1 at 600 gives 600 / 200 - 0.45 = 2.55 and leaves the height at 0.53. Asking for 100
    // gives the same 0.9 as 270, the left end. Slider 2 leaves the width at 3.46.
    const Case cases[] = {
        {1, 600, 2.55, 0.53},
        {1, 270, 0.9, 0.53},
        {1, 100, 0.9, 0.53},  // held to its track
        {2, 600, 3.46, 0.15 + 600.0 / 900},
        {2, 862, 3.46, 0.15 + 862.0 / 900},
    };
    for (const auto& c : cases) {
        Room12Run run;
        run.reachTuning();
        auto& s = c.slider == 1 ? *run.c1().slider1 : *run.c1().slider2;
        run.slide(s, c.x, 3);
        std::string label = "slider " + std::to_string(c.slider) + " to " + std::to_string(c.x);
        EXPECT_NEAR(run.c1().wave2->scaleX(), c.scaleX, 1e-9) << label;
        EXPECT_NEAR(run.c1().wave2->scaleY(), c.scaleY, 1e-9) << label;
        // A drag moves a slider sideways only, so each keeps the height of its track.
        EXPECT_DOUBLE_EQ(s.y(), c.slider == 1 ? 188 : 421) << label;
    }
}

TEST(Room12Tv, TheWaveFollowsOnTheFramesOfAHoldNotOnMovesOrTheRelease) {
    // The same move is made twice, once released before any frame and once after one frame, so the
    // frame alone decides the match.
    for (int held : {0, 1}) {
        Room12Run run;
        // slider 1 brought into its window, released after `held` frames there
        holdWidthAt(run, 290);
        auto& c = run.c1();
        ASSERT_NEAR(c.wave2->scaleY(), 1, 1e-9);
        // The slider is already at 290, but the wave is scaled on a frame, and none has run since
        // the move.
        EXPECT_DOUBLE_EQ(c.wave2->scaleX(), 3.46) << held;
        run.h().frames(held);
        run.upAt(290, 188);
        run.h().frames(3);
        EXPECT_EQ(c.tuned(), held == 1) << held;
        EXPECT_EQ(fixture::plays(run.h(), "hi_pass"), held) << held;
        EXPECT_DOUBLE_EQ(c.slider1->x(), 290) << held;
        EXPECT_FALSE(c.sliderDrag().held()) << held;
        // With one held frame the puzzle is solved, and the rest concerns the slider left at 290
        // beside an unscaled wave.
        if (held) continue;
        EXPECT_DOUBLE_EQ(c.wave2->scaleX(), 3.46);
        // a new press there is a new hold, tested on its first frame
        run.downAt(290, 188);
        run.h().frames(1);
        EXPECT_TRUE(c.tuned());
        run.upAt(290, 188);
    }
}

TEST(Room12Tv, TheWavesMatchOnlyWithBothScalesInsideTheirWindows) {
    struct Case {
        double x1, x2;
        bool slider1First, solves;
    };
    // The cases close in on the window's edges around scale 1. For the width, 288.5 gives 0.9925
    // and passes, while 287.5 gives 0.9875 and fails. For the height, 757 gives about 0.991 and
    // passes, while 755 gives about 0.989 and fails. The upper edges mirror this, and one slider
    // inside its window is never enough.
    const Case cases[] = {
        {290, 765, false, true},    {290, 765, true, true},    {288.5, 757, false, true},
        {291.5, 773, false, true},  {287.5, 765, false, false}, {292.5, 765, false, false},
        {290, 755, false, false},   {290, 775, true, false},    {500, 765, false, false},
    };
    for (const auto& c : cases) {
        Room12Run run;
        run.reachTuning();
        auto& c1 = run.c1();
        std::string label = std::to_string(c.x1) + ", " + std::to_string(c.x2);
        if (c.slider1First) run.slide(*c1.slider1, c.x1);
        run.slide(*c1.slider2, c.x2);
        if (!c.slider1First) run.slide(*c1.slider1, c.x1);
        EXPECT_EQ(c1.tuned(), c.solves) << label;
        EXPECT_EQ(fixture::plays(run.h(), "hi_pass"), c.solves ? 1 : 0) << label;
    }
}

// The match sounds once: the held slider follows the pointer to its release, and
// no slider takes a press again, in the second before the crack or after it.
TEST(Room12Tv, TheToneSoundsOnceAndTheSlidersAreDoneFromTheMatch) {
    // The number picks the slider that is tried again after the match.
    for (int again : {1, 2}) {
        Room12Run run;
        holdWidthAt(run, 290);
        auto& c = run.c1();
        run.h().frames(1);
        ASSERT_TRUE(c.tuned());
        // At 600 the width would be 2.55, so a wave still at 1 shows that the match froze it while
        // the slider went on following the pointer.
        run.moveAt(600, 188);
        run.h().frames(3);
        EXPECT_DOUBLE_EQ(c.slider1->x(), 600) << again;
        EXPECT_NEAR(c.wave2->scaleX(), 1, 1e-9) << again;
        run.upAt(600, 188);

        auto& slider = again == 1 ? *c.slider1 : *c.slider2;
        double x = slider.x();
        // The slide falls inside the second between the match and the crack. It has to be silent,
        // without even the refusal heard when a speaker is missing.
        run.h().seconds(0.3);
        auto from = run.mark();
        run.slide(slider, 290, 3);
        EXPECT_TRUE(run.soundsSince(from).empty()) << again;
        EXPECT_EQ(slider.x(), x) << again;

        run.h().seconds(0.7);
        EXPECT_EQ(fixture::plays(run.h(), "VaseBreak"), 1) << again;
        EXPECT_FALSE(c.tvPuzzle->visible()) << again;
        EXPECT_TRUE(c.glass_cracked->visible()) << again;
        EXPECT_TRUE(c.fr_end->visible()) << again;

        // The pipe has to be selected before the press for the cracked glass to give way.
        run.give("Pipe");
        run.select("Pipe");
        run.press(*c.glass_cracked);
        run.h().seconds(2);
        EXPECT_FALSE(c.glass_cracked->visible()) << again;
        EXPECT_TRUE(c.glass_broken->visible()) << again;

        // the view still opens on matched waves and dead sliders
        run.press(*c.tv_btn);
        from = run.mark();
        run.slide(slider, 400, 3);
        EXPECT_TRUE(run.soundsSince(from).empty()) << again;
        EXPECT_EQ(slider.x(), x) << again;
        // Slider 1 was left at 600, so opening the view must not work the scale out again from its
        // position.
        EXPECT_NEAR(c.wave2->scaleX(), 1, 1e-9) << again;
        EXPECT_NEAR(c.wave2->scaleY(), 1, 1e-9) << again;
        EXPECT_EQ(fixture::plays(run.h(), "hi_pass"), 1) << again;
    }
}

}  // namespace room12test
