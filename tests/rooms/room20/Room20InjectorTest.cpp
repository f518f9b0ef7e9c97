/*
 * Tests the injector of closeup 3: the band arithmetic through static functions, then the dials
 * and the bottle through the stage. The dials answer only when the scene's chemicalsConnected is
 * set and the bottle is in. Turning a dial moves its band and the ones after it, and the release
 * is when the goal is tested. Once solved, the bottle button hands out the red sample and the
 * dials go dead.
 */
#include "Room20Driver.h"

using namespace room20test;
using quorvel::rooms::room20::InjectorPuzzle;
using Bands = InjectorPuzzle::Bands;

// The limits are tested on the positions before the move, not after it, so one step may overshoot.
// With c5 at 542, a turn of 36 on dial 5 adds 36/6 = 6 and ends at 548, while from 543 no rise
// happens at all. Falls work alike: c3 at 61 drops by 2 to 59 and passes c2 at 60.
TEST(Room20Injector, DialsMoveTheirBandAndThoseAfterItWithinTheLimits) {
    const Bands base = {20, 60, 120, 150, 200};
    struct Case {
        const char* what;
        Bands x;
        int dial;
        double d;
        Bands expected;
    } cases[] = {
        {"dial 1 moves all by d/5", base, 1, 10, {22, 62, 122, 152, 202}},
        {"dial 2 moves c2..c5", base, 2, -10, {20, 58, 118, 148, 198}},
        {"dial 3 moves c3..c5 by d/6", base, 3, 12, {20, 60, 122, 152, 202}},
        {"dial 5 moves c5 alone", base, 5, 6, {20, 60, 120, 150, 201}},
        {"no rise once c5 is at 543", {20, 60, 120, 150, 543}, 2, 10, {20, 60, 120, 150, 543}},
        {"a rise just short of 543 may pass it", {20, 60, 120, 150, 542}, 5, 36, {20, 60, 120, 150, 548}},
        {"falls still move at 543", {20, 60, 120, 150, 543}, 5, -6, {20, 60, 120, 150, 542}},
        {"dial 1 does not fall at x 0", {0, 60, 120, 150, 200}, 1, -5, {0, 60, 120, 150, 200}},
        {"dial 3 does not fall onto c2", {20, 60, 60, 150, 200}, 3, -6, {20, 60, 60, 150, 200}},
        {"one fall may pass the band before", {20, 60, 61, 150, 200}, 3, -12, {20, 60, 59, 148, 198}},
    };
    for (auto& c : cases) {
        // moveBands changes the array in place, so each case works on a copy and the expected
        // start values stay intact.
        Bands x = c.x;
        InjectorPuzzle::moveBands(x, c.dial, c.d);
        for (int j = 0; j < 5; ++j) EXPECT_DOUBLE_EQ(x[j], c.expected[j]) << c.what << ", band " << j + 1;
    }
}

// Bands 1 to 4 need to lie strictly between 137 and 150, 195 and 209, 296 and 310, and 337 and
// 351. Band 5 has only a lower bound, 538, so 600 still counts as in.
TEST(Room20Injector, WindowsExcludeTheirBounds) {
    const Bands good = {143, 202, 303, 344, 545};
    EXPECT_TRUE(InjectorPuzzle::bandsInWindows(good));
    struct Case {
        int band;
        double x;
        bool in;
    } cases[] = {{0, 137, false}, {0, 150, false}, {0, 137.1, true}, {1, 195, false}, {1, 209, false},
                 {2, 296, false}, {2, 310, false}, {3, 337, false}, {3, 351, false}, {4, 538, false},
                 {4, 538.1, true}, {4, 600, true}};
    for (auto& c : cases) {
        // One band is replaced while the other four stay good, so the result depends on that band
        // alone.
        Bands x = good;
        x[c.band] = c.x;
        EXPECT_EQ(InjectorPuzzle::bandsInWindows(x), c.in) << c.band + 1 << " at " << c.x;
    }
}

// Opens the injector view before each test. As inj is bound through run, run has to be declared
// first.
struct Injector : ::testing::Test {
    Room20Run run;
    InjectorPuzzle& inj = *run.c3().injPzl;
    void SetUp() override {
        run.open(3);
        run.press(*run.c3().injector_btn);
        ASSERT_TRUE(inj.visible());
    }
    void putBottleIn() {
        Inventory::addItem("Room20bottle");
        run.settle();
        run.select("Room20bottle");
        run.press(*inj.bottle_btn);
    }
    double band(int i) { return inj.c[i - 1]->x(); }
};

TEST_F(Injector, DialsRefuseUntilTheHosesAreConnectedAndTheBottleIsIn) {
    // State 0 has neither condition met, state 1 only the hoses and state 2 only the bottle, so
    // each condition is shown to be insufficient alone.
    for (int state = 0; state < 3; ++state) {
        if (state == 1) run.scene().chemicalsConnected = true;
        if (state == 2) {
            run.scene().chemicalsConnected = false;
            putBottleIn();
            ASSERT_TRUE(inj.bottle->visible());
        }
        for (int i = 1; i <= 5; ++i) {
            auto from = run.mark();
            double before = inj.s[i - 1]->rotation();
            // The counter lives in the mutable lambda, and the driver asks it before each move. It
            // answers true on the sixth call, so the pointer makes five moves of 20 degrees, 100
            // in all.
            turnInjectorDial(run, i, 20, [n = 0]() mutable { return ++n > 5; });
            EXPECT_EQ(run.playedSince(from, "ToyCarNoMove"), 1) << state << " " << i;
            EXPECT_EQ(run.playedSince(from, "UICLICK"), 0);
            EXPECT_EQ(inj.s[i - 1]->rotation(), before);
        }
    }
}

TEST_F(Injector, TheBottleGoesInOnlyWhenSelected) {
    auto from = run.mark();
    run.press(*inj.bottle_btn);
    EXPECT_EQ(run.mark(), from);
    putBottleIn();
    EXPECT_EQ(run.playedSince(from, "Film"), 1);
    EXPECT_FALSE(run.c3().no_bottle->visible() || run.scene().no_bottle->visible());
    EXPECT_FALSE(run.has("Room20bottle"));
}

// The hose puzzle is bypassed by setting its flag on the scene. Dial 5 carries only the last band,
// so the other four stay in their windows while it turns.
TEST_F(Injector, ADialTurnsOnlyOverItsRingAndTheTestRunsAtTheRelease) {
    run.scene().chemicalsConnected = true;
    putBottleIn();
    // every band in its window but the last, which dial 5 will carry through its window
    for (auto [i, x] : {std::pair{1, 143.0}, {2, 202.0}, {3, 303.0}, {4, 344.0}, {5, 530.0}}) inj.c[i - 1]->setX(x);
    auto& dial = *inj.s[4];
    auto from = run.mark();
    turnInjectorDial(run, 5, 20, [&] {
        // Band 5 is in its window beyond 538, so at 540 the goal already holds while the pointer
        // is still down. The check inside the callback proves that solved waits for the release
        // that follows.
        if (band(5) > 540) {
            EXPECT_FALSE(inj.solved);  // passing the goal while turning does not count
            return true;
        }
        return false;
    });
    EXPECT_EQ(run.playedSince(from, "UICLICK"), 2);
    EXPECT_EQ(run.playedSince(from, "SteamBurst"), 1);
    EXPECT_TRUE(inj.solved);
    // The child e1 turns against its dial to keep a fixed direction on screen. The remainder folds
    // the angle into -180 to 180, so a dial at 120 expects 150 rather than -210.
    EXPECT_NEAR(dial.child("e1")->rotation(), std::remainder(-dial.rotation() - 90, 360), 1e-9);
    EXPECT_TRUE(run.c3().fill->visible() && run.c3().shadow->visible());
    run.h().seconds(1.6);
    EXPECT_DOUBLE_EQ(inj.liquid->alpha(), 1);

    // solved: the dials are dead, the bottle gives the red sample once
    from = run.mark();
    turnInjectorDial(run, 1, 20, [n = 0]() mutable { return ++n > 5; });
    EXPECT_EQ(run.mark(), from);
    run.press(*inj.bottle_btn);
    run.press(*inj.bottle_btn);
    run.settle();
    // The button was pressed twice, so the slots are counted to show that the second press adds no
    // further sample. Slots can be empty, hence the test of it before its type is read.
    int reds = 0;
    for (auto& it : Inventory::items) reds += it && it->type == "objRoom20Red";
    EXPECT_EQ(reds, 1);
    EXPECT_TRUE(run.c3().no_bottle->visible() && run.scene().no_bottle->visible());
    EXPECT_FALSE(run.c3().fill->visible() || inj.bottle->visible());
}

TEST_F(Injector, MovingOffTheRingStopsTheTurn) {
    run.scene().chemicalsConnected = true;
    putBottleIn();
    auto& dial = *inj.s[0];
    double cx = dial.x(), cy = dial.y();
    run.downAt(cx + 47, cy);
    run.moveAround(cx, cy, 47, 30);
    double turned = dial.rotation(), c1 = band(1);
    EXPECT_NEAR(turned, 6, 0.5);
    EXPECT_GT(c1, 20);
    // The button stays down while the pointer goes out to radius 120, where the dial ignores it.
    // Coming back to radius 47 takes the turn up again without a new press.
    run.moveAround(cx, cy, 120, 60);  // off the ring
    run.moveAround(cx, cy, 120, 90);
    EXPECT_EQ(dial.rotation(), turned);
    EXPECT_EQ(band(1), c1);
    run.moveAround(cx, cy, 47, 60);
    EXPECT_GT(dial.rotation(), turned);
    run.upAt(cx, cy + 200);
    EXPECT_FALSE(inj.solved);
}
