/*
 * Drags the slider of closeup 2 along its track and checks which of ten stops a release picks, and
 * how the chosen digit appears in the closeup and in the room. The slider works only after the
 * fire has brought up the mirror, so most tests begin with lightFire(). While a drag is on, the
 * slider moves by the pointer's steps; the release then selects a stop and snaps the slider if
 * that stop is new. m_shownIndex holds the stop in force, -1 before the first.
 */
#include <vector>

#include "Room5Fixture.h"
#include "runtime/Tween.h"

namespace room5test {

using Mirror = CloseupRoom5_2;

TEST(Room5Mirror, AReleaseFindsTheFirstStopWhoseReachHoldsIt) {
    struct Case {
        double x;
        int stop;
    };
    // the lower stop wins where two reaches meet
    const Case cases[] = {
        {290, 0}, {340, 0}, {340.5, 1}, {397, 1}, {397.5, 2}, {467, 2}, {467.5, 3}, {544, 3}, {544.5, 4},
        {613, 4}, {613.5, 5}, {680, 5}, {680.5, 6}, {728, 6}, {728.5, 7}, {778, 7}, {778.5, 8}, {843, 8},
        {843.5, 9}, {890, 9},
    };
    // One run serves the whole table. A later drag starts from wherever the previous release left
    // the slider, which does not matter because slideTo presses at its current place.
    Room5Run run;
    run.lightFire();
    auto& c2 = run.c2();
    for (const auto& c : cases) {
        run.slideTo(c.x);
        EXPECT_EQ(c2.m_shownIndex, c.stop) << "released at " << c.x;
    }
}

TEST(Room5Mirror, ANewStopSnapsTheSliderAndShowsItsDigitInBothViews) {
    Room5Run run;
    run.lightFire();
    auto& c2 = run.c2();
    auto& s = run.scene();
    EXPECT_EQ(c2.m_shownIndex, -1);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(c2.digits[k]->alpha(), 0) << k;
        EXPECT_EQ(s.digits[k]->alpha(), 0) << k;
    }
    EXPECT_FALSE(s.mirror_active->visible());
    EXPECT_EQ(run.slider().x(), Mirror::SLIDER_MIN);

    auto from = run.mark();
    // 520 lies between 467.5 and 544, the reach of stop 3, so the slider jumps back to that stop's
    // own place at 504.
    run.slideTo(520);
    EXPECT_EQ(c2.m_shownIndex, 3);
    EXPECT_EQ(run.slider().x(), 504);
    EXPECT_EQ(run.playedSince(from, "MagicSpell"), 1);
    EXPECT_DOUBLE_EQ(fixture::heard(run.h(), "MagicSpell"), 0.5);
    // the room's digit at once, the mirror's over a second
    EXPECT_EQ(s.digits[3]->alpha(), 1);
    EXPECT_TRUE(s.mirror_active->visible());
    EXPECT_EQ(c2.digits[3]->alpha(), 0);
    // Just over the one-second fade, so the alpha has settled at exactly 1 and can be compared
    // without a tolerance.
    run.h().seconds(1.05);
    EXPECT_EQ(c2.digits[3]->alpha(), 1);
    EXPECT_EQ(c2.mirror_active->alpha(), 1);

    // 700 falls in stop 6's reach of 680.5 to 728 and snaps to 688. The room swaps digits at once,
    // while the closeup still has to fade 3 out and 6 in.
    run.slideTo(700);
    EXPECT_EQ(c2.m_shownIndex, 6);
    EXPECT_EQ(run.slider().x(), 688);
    EXPECT_EQ(s.digits[3]->alpha(), 0);
    EXPECT_EQ(s.digits[6]->alpha(), 1);
    run.h().seconds(1.05);
    EXPECT_EQ(c2.digits[3]->alpha(), 0);
    EXPECT_EQ(c2.digits[6]->alpha(), 1);
    // one digit shown from now on, the mirror's glow for good
    for (int k = 0; k < 10; ++k) EXPECT_EQ(s.digits[k]->alpha(), k == 6 ? 1 : 0) << k;
    EXPECT_TRUE(s.mirror_active->visible());
}

TEST(Room5Mirror, AReleaseOnTheStopInForceLeavesTheSliderWhereItIs) {
    Room5Run run;
    run.lightFire();
    auto& c2 = run.c2();
    run.slideTo(738);
    run.h().seconds(1.05);
    // These three lie within 728.5 to 778, the reach of stop 7 already in force. No snap, no sound
    // and no new fade is expected, so the slider rests wherever it was let go.
    for (double x : {760.0, 730.0, 777.0}) {
        auto from = run.mark();
        run.slideTo(x);
        EXPECT_EQ(c2.m_shownIndex, 7) << x;
        EXPECT_EQ(run.slider().x(), x) << "off the stop, where it was let go";
        EXPECT_EQ(run.playedSince(from, "MagicSpell"), 0) << x;
        EXPECT_FALSE(runtime::Tween::isTweening(c2.digits[7].get())) << x;
        EXPECT_EQ(c2.digits[7]->alpha(), 1) << x;
    }
}

// Back and forth faster than the fades: each switch takes over the digits' fades.
TEST(Room5Mirror, QuickSwitchesEndOnTheLastStop) {
    Room5Run run;
    run.lightFire();
    auto& c2 = run.c2();
    run.slideTo(504);
    // Stops partway through the one-second fade; the two assertions on midway make sure the next
    // switch really catches digit 3 between 0 and 1.
    run.h().seconds(0.3);
    double midway = c2.digits[3]->alpha();
    ASSERT_GT(midway, 0);
    ASSERT_LT(midway, 1);
    run.slideTo(688);
    // Exactly one tween means the fade-out has replaced the fade-in. With both alive they would
    // pull the same alpha in opposite directions.
    EXPECT_EQ(runtime::Tween::tweensOf(c2.digits[3].get()).size(), 1u) << "the fade-in is gone";
    run.h().seconds(0.3);
    EXPECT_LT(c2.digits[3]->alpha(), midway);
    // Returning to stop 3 while its digit is still fading out turns the fades round once more;
    // after 1.05 s both digits must have reached their ends.
    run.slideTo(504);
    run.h().seconds(1.05);
    EXPECT_EQ(c2.digits[3]->alpha(), 1);
    EXPECT_EQ(c2.digits[6]->alpha(), 0);
    EXPECT_EQ(run.scene().digits[3]->alpha(), 1);
    EXPECT_EQ(run.scene().digits[6]->alpha(), 0);
}

TEST(Room5Mirror, TheSliderFollowsThePointersStepsWithinItsTrack) {
    Room5Run run;
    run.lightFire();
    auto& slider = run.slider();
    struct Step {
        double pointer, slider;  // where the pointer goes, where the slider is then
    };
    // pressed at 290: the pointer's steps move it, the track's ends hold it, and
    // it turns back at once with the pointer
    const Step steps[] = {{250, 290}, {190, 290}, {240, 340}, {600, 700}, {900, 890}, {1000, 890}, {970, 860}};
    // Traced from 290: the pointer going to 250 and 190 would pull the slider below its track, so
    // it stays at 290. Then +50 gives 340 and +360 gives 700; +300 would be 1000 and is held at
    // 890, as is the next +100. The last -30 counts from 890, giving 860, not from the overshoot.
    run.startDrag();
    auto from = run.mark();
    int moves = 0;
    for (const auto& s : steps) {
        run.moveTo(s.pointer, 1);
        ++moves;
        EXPECT_EQ(slider.x(), s.slider) << "pointer at " << s.pointer;
    }
    EXPECT_EQ(run.playedSince(from, "WhooshDeep"), moves) << "one a move";
    EXPECT_DOUBLE_EQ(fixture::heard(run.h(), "WhooshDeep"), 0.2);
    EXPECT_EQ(run.playedSince(from, "MagicSpell"), 0) << "nothing before the release";
    // The slider stands at 860, inside stop 9's reach of 843.5 to 890.
    run.upAt(970, slider.y());
    EXPECT_EQ(run.c2().m_shownIndex, 9);
}

TEST(Room5Mirror, TheSliderIsDeadUntilTheMirrorShows) {
    Room5Run run;
    run.open(2);
    auto& c2 = run.c2();
    ASSERT_FALSE(c2.mirror_closeup->visible());
    EXPECT_FALSE(run.tap(run.slider()));
    auto from = run.mark();
    // A full drag with the mirror hidden must leave no trace: no movement, no stop, no sound and
    // no listener waiting for later moves.
    run.slideTo(600);
    EXPECT_EQ(run.slider().x(), Mirror::SLIDER_MIN);
    EXPECT_EQ(c2.m_shownIndex, -1);
    EXPECT_FALSE(c2.track().listening());
    EXPECT_EQ(run.playedSince(from, "WhooshDeep"), 0);
}

// A release over the inventory is not the closeup's: it keeps listening, and the
// next press does not listen twice.
TEST(Room5Mirror, APressWhileStillListeningCountsEachMoveOnce) {
    Room5Run run;
    run.lightFire();
    auto& c2 = run.c2();
    run.slideOff(400);
    ASSERT_TRUE(c2.track().listening());
    EXPECT_EQ(c2.m_shownIndex, -1) << "no release heard";

    run.startDrag();
    auto from = run.mark();
    // The slider was left at 400, so this step of 50 takes it to 450; counted twice it would reach
    // 500 and sound twice.
    run.moveTo(450, 1);
    EXPECT_EQ(run.slider().x(), 450);
    EXPECT_EQ(run.playedSince(from, "WhooshDeep"), 1);
    // 450 is within stop 2's reach of 397.5 to 467, and the slider snaps to 427, the value checked
    // after the stray move below.
    run.upAt(450, run.slider().y());
    EXPECT_FALSE(c2.track().listening());
    EXPECT_EQ(c2.m_shownIndex, 2);
    from = run.mark();
    run.moveAt(600, run.slider().y());
    EXPECT_EQ(run.slider().x(), 427) << "the release ended the drag";
    EXPECT_TRUE(run.soundsSince(from).empty());
}

// The closeup closed while it still listens: back in it, a move alone moves nothing.
TEST(Room5Mirror, LeavingTheCloseupEndsAnUnfinishedDrag) {
    Room5Run run;
    run.lightFire();
    auto& c2 = run.c2();
    run.slideOff(400);
    ASSERT_TRUE(c2.track().listening());
    run.back();
    EXPECT_FALSE(c2.track().listening());
    run.open(2);
    // There is no press before this move, so a listener left over from the unfinished drag would
    // be the one thing able to shift the slider from 400.
    run.moveAt(600, run.slider().y());
    run.upAt(600, run.slider().y());
    EXPECT_EQ(run.slider().x(), 400);
    EXPECT_EQ(c2.m_shownIndex, -1);
    run.slideTo(504);
    EXPECT_EQ(c2.m_shownIndex, 3);
}

// At 0.96 on a 4:3 screen the pointer is read in the closeup: the slider keeps under it.
TEST(Room5Mirror, TheSliderKeepsUnderThePointerAtEveryScale) {
    struct Case {
        int w, h;
        double scale;
    };
    for (const auto& c : {Case{1024, 768, 0.96}, Case{1280, 720, 1}}) {
        Room5Run run(4, {.screenWidth = c.w, .screenHeight = c.h});
        run.h().seconds(1);
        ASSERT_NEAR(run.scene().scaleX(), c.scale, 1e-9) << c.w;
        run.lightFire();
        run.startDrag();
        // From 290 to 640 is 350 units in the scene but 336 pixels on screen at 0.96. A slider fed
        // raw pixels would stop at 626, still within stop 5's reach, so the position is checked as
        // well as the stop.
        run.moveTo(640, 3);
        EXPECT_NEAR(run.slider().x(), 640, 1e-9) << c.w << "x" << c.h;
        run.upAt(640, run.slider().y());
        EXPECT_EQ(run.c2().m_shownIndex, 5) << c.w << "x" << c.h;
    }
}

}  // namespace room5test
