/*
 * Turns the crank of closeup 1 with simulated pointer moves and checks crank, engine and the hint
 * that fast cranking brings out. A move over the grip turns crank and engine by 0.15 of the gap to
 * the pointer and stores 20 times that step in rotationEase, the angle both swing to on release.
 * Clockwise steps that are fast enough add 0.07 to the hint's alpha, while a fade takes off 0.05 a
 * frame once the crank has been pressed.
 */
#include "Room18Fixture.h"

namespace room18test {

namespace {
// Closeup 1 open with the crank and the engine at the given angles.
struct CrankRun : Room18Run {
    explicit CrankRun(double crank = 0, double engine = 0) {
        open(1);
        c1().handlle->setRotation(crank);
        c1().engine->setRotation(engine);
    }
    double crank() { return c1().handlle->rotation(); }
    double engine() { return c1().engine->rotation(); }
    double hint() { return c1().symbols->alpha(); }
    // A release away from the grip, on the stage.
    void letGo() { upAt(1000, 700); }
};
}  // namespace

TEST(Room18Crank, AMoveTurnsCrankAndEngineByAFractionOfTheGapToThePointer) {
    struct Case {
        double from;     // the crank's angle
        double pointer;  // the pointer's, as the crank reads it: 0 straight up, clockwise
        double step;
    };
    const Case cases[] = {
        {0, 90, 13.5},     {0, -90, -13.5},  {0, 180, 27},  // a half turn ahead counts forward
        {170, 190, 3},     {-170, -190, -3},               // the gap taken the short way round
        {45, 45, 0},
    };
    for (auto c : cases) {
        // The engine starts at 10 to show that it turns by the crank's step and does not copy the
        // crank's angle.
        CrankRun run(c.from, 10);
        run.grabCrank();
        run.crankAt(c.pointer);
        std::string label = std::to_string(c.from) + " to " + std::to_string(c.pointer);
        // The remainder by 360 compares turns rather than raw angles, so a rotation stored beyond
        // a half turn does no harm.
        double turned = std::remainder(run.crank() - c.from, 360);
        EXPECT_NEAR(turned, c.step, 0.1) << label;
        EXPECT_NEAR(std::remainder(run.engine() - 10, 360), turned, 1e-9) << label;
        ASSERT_TRUE(run.c1().rotationEase) << label;
        EXPECT_NEAR(*run.c1().rotationEase, 20 * turned, 1e-9) << label;
    }
}

TEST(Room18Crank, OnlyAFastClockwiseStepBrightensTheHint) {
    struct Case {
        double pointer;
        bool brightens;
    };
    // steps of 0.15 times the gap: 19 gives 2.85, 23 gives 3.45
    const Case cases[] = {{19, false}, {23, true}, {90, true}, {-23, false}, {-90, false}};
    for (auto c : cases) {
        CrankRun run;
        run.grabCrank();
        run.crankAt(c.pointer);
        // A fast step lifts both alphas from their starting 0.01 by 0.07. The limit lies between
        // steps of 2.85 and 3.45 degrees, and counterclockwise steps do not count.
        double want = c.brightens ? 0.08 : 0.01;
        EXPECT_NEAR(run.hint(), want, 1e-9) << c.pointer;
        EXPECT_NEAR(run.c1().engine3->alpha(), want, 1e-9) << c.pointer;
    }
}

TEST(Room18Crank, TheHintStopsRisingOnceAtFourFifths) {
    struct Case {
        double before, after;
    };
    // The test is made before adding, so 0.79 still rises to 0.86 while 0.8 stays.
    const Case cases[] = {{0.5, 0.57}, {0.79, 0.86}, {0.8, 0.8}, {0.86, 0.86}};
    for (auto c : cases) {
        CrankRun run;
        run.c1().symbols->setAlpha(c.before);
        run.c1().engine3->setAlpha(c.before);
        run.grabCrank();
        run.crankAt(90);
        EXPECT_NEAR(run.hint(), c.after, 1e-9) << c.before;
        EXPECT_NEAR(run.c1().engine3->alpha(), c.after, 1e-9) << c.before;
    }
}

TEST(Room18Crank, TheHintFadesEveryFrameFromTheFirstPressToTheRoomsEnd) {
    CrankRun run;
    auto& hint = *run.c1().symbols;
    hint.setAlpha(0.5);
    run.h().frames(5);
    EXPECT_DOUBLE_EQ(hint.alpha(), 0.5) << "nothing fades before the crank is touched";

    run.grabCrank();
    run.letGo();
    run.h().frames(2);
    EXPECT_NEAR(hint.alpha(), 0.4, 1e-9);
    // The layer began at 0.01 and loses 0.05 in both frames, ending at -0.09: the fade stops by
    // the hint's alpha, not by this one.
    EXPECT_NEAR(run.c1().engine3->alpha(), 0.01 - 0.1, 1e-9) << "the engine's layer falls with it";
    run.h().frames(20);
    EXPECT_LE(hint.alpha(), 0);
    EXPECT_GT(hint.alpha(), -0.05 - 1e-9) << "it stops once at or below 0";

    // closed, the closeup's hint still fades
    run.back();
    hint.setAlpha(0.3);
    run.h().frames(1);
    EXPECT_NEAR(hint.alpha(), 0.25, 1e-9);
}

TEST(Room18Crank, FastCrankingOutrunsTheFade) {
    CrankRun run;
    run.grabCrank();
    double deg = 90;
    for (int f = 0; f < 12; ++f) {
        // The pointer stays over 76 degrees ahead, so both moves of a frame count as fast: 0.14
        // gained against 0.05 lost.
        for (int m = 0; m < 2; ++m, deg += 15) run.crankAt(deg);
        run.h().frames(1);
    }
    EXPECT_GE(run.hint(), 0.75);
    EXPECT_LE(run.hint(), 0.87);
}

TEST(Room18Crank, TheReleaseSwingsBothToTwentyTimesTheLastStepKeptAcrossDrags) {
    CrankRun run;
    run.grabCrank();
    run.crankAt(90);
    run.crankAt(100);
    // The first step is 13.5 and the second 0.15 * 86.5 = 12.975. Twenty times that is 259.5, or
    // -100.5 after the remainder.
    double last = run.crank() - 13.5;
    auto from = run.mark();
    run.letGo();
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"UICLICK"});
    EXPECT_FALSE(run.c1().cranking());
    run.h().seconds(1.1);
    double target = std::remainder(20 * last, 360);
    EXPECT_NEAR(run.crank(), target, 1e-6);
    EXPECT_NEAR(run.engine(), target, 1e-6);

    // a drag with no move swings to the same absolute angle
    run.c1().handlle->setRotation(40);
    run.c1().engine->setRotation(-70);
    run.grabCrank();
    run.letGo();
    run.h().seconds(1.1);
    EXPECT_NEAR(run.crank(), target, 1e-6);
    EXPECT_NEAR(run.engine(), target, 1e-6);
}

// With no move yet there is no stored angle to swing to, so the release only clicks.
TEST(Room18Crank, ReleasedBeforeAnyMoveItKeepsBothAngles) {
    CrankRun run(40, -70);
    auto from = run.mark();
    run.grabCrank();
    run.letGo();
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"UICLICK", "UICLICK"}));
    run.h().seconds(1.1);
    EXPECT_DOUBLE_EQ(run.crank(), 40);
    EXPECT_DOUBLE_EQ(run.engine(), -70);
}

TEST(Room18Crank, OnlyMovesOverTheGripTurnItUntilTheRelease) {
    CrankRun run;
    run.grabCrank();
    run.crankAt(90, 260);  // beyond the grip
    EXPECT_DOUBLE_EQ(run.crank(), 0);
    run.crankAt(90);
    EXPECT_NEAR(run.crank(), 13.5, 0.1);
    run.letGo();
    // Lets the swing finish, so that a change after the next move could come only from that move.
    run.h().seconds(1.1);
    double rested = run.crank();
    run.crankAt(180);
    EXPECT_DOUBLE_EQ(run.crank(), rested);
}

// The second grab comes during the swing, which would otherwise go on turning the crank under the
// pointer.
TEST(Room18Crank, GrabbedAgainTheCrankStopsItsSwing) {
    CrankRun run;
    run.grabCrank();
    run.crankAt(90);
    run.letGo();
    run.h().seconds(0.3);
    run.grabCrank();
    double held = run.crank();
    run.h().seconds(1);
    EXPECT_DOUBLE_EQ(run.crank(), held);
}

}  // namespace room18test
