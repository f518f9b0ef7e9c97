/*
 * Checks the four-wheel lock on the sceptre box in closeup 5, from the fitting of the handle to
 * the lock lifting. BoxRun opens the closeup, the tests tap wheels by number, and framesOf reads
 * the whole combination at once so that a wheel turning by mistake shows up too. The wheels need
 * the handle first, so tests of the combination call fitHandle before they tap.
 */
#include <array>
#include <string>
#include <vector>

#include "Room4Fixture.h"

namespace room4test {

namespace {

using Frames = std::array<int, CloseupRoom4_5::WHEELS>;

Frames framesOf(CloseupRoom4_5& c5) {
    Frames f{};
    // Wheels are counted from 0 here but from 1 in tapWheel().
    for (int k = 0; k < CloseupRoom4_5::WHEELS; ++k) f[k] = c5.wheels[k]->currentFrame();
    return f;
}

}  // namespace

// The sceptre box open in its closeup.
struct BoxRun : Room4Run {
    BoxRun() { open(5); }
};

TEST(Room4Wheels, TheWheelsIgnoreTapsUntilTheHandleIsFitted) {
    BoxRun run;
    auto& c5 = run.c5();
    auto from = run.mark();
    // Starts at 2 because wheel 1 is hidden until the handle is fitted and could not be tapped.
    for (int k = 2; k <= 4; ++k) ASSERT_TRUE(run.tap(*c5.wheels[k - 1])) << k;
    EXPECT_EQ(framesOf(c5), (Frames{1, 1, 1, 1}));
    EXPECT_TRUE(run.soundsSince(from).empty());

    run.give("ItemHandleRoom4");
    run.select("ItemHandleRoom4");
    from = run.mark();
    ASSERT_TRUE(run.tap(*c5.btn_handle));
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Whoosh"});
    EXPECT_TRUE(c5.wheels[0]->visible());
    EXPECT_FALSE(c5.btn_handle->visible());
    EXPECT_FALSE(run.has("ItemHandleRoom4"));
    EXPECT_EQ(framesOf(c5), (Frames{1, 1, 1, 1}));
    run.tapWheel(3);
    EXPECT_EQ(framesOf(c5), (Frames{1, 1, 2, 1}));
}

TEST(Room4Wheels, EachTapStepsItsWheelThroughThreeFrames) {
    struct Case {
        std::vector<int> taps;
        Frames frames;
    };
    // Each wheel turns alone, unlike the locks of closeup 2: {2, 3, 3} puts wheel 2 on frame 2 and
    // wheel 3 on frame 3. None of the rows ends on the solution.
    const Case cases[] = {
        {{1}, {2, 1, 1, 1}},
        {{1, 1}, {3, 1, 1, 1}},
        {{1, 1, 1}, {1, 1, 1, 1}},  // frame 3 goes to frame 1
        {{2, 3, 3}, {1, 2, 3, 1}},
        {{4, 4, 4, 4}, {1, 1, 1, 2}},
    };
    for (const auto& c : cases) {
        BoxRun run;
        auto& c5 = run.c5();
        run.fitHandle();
        auto from = run.mark();
        for (int k : c.taps) run.tapWheel(k);
        EXPECT_EQ(framesOf(c5), c.frames) << trail("l", c.taps);
        EXPECT_EQ(run.playedSince(from, "Woodstump"), int(c.taps.size())) << trail("l", c.taps);
        EXPECT_FALSE(c5.solved()) << trail("l", c.taps);
        EXPECT_TRUE(c5.skepter_lock->visible()) << trail("l", c.taps);
    }
}

TEST(Room4Wheels, TheBoxUnlocksOnTheTapThatSetsOneThreeOneTwo) {
    // From 1, 1, 1, 1 the shortest way is two taps on wheel 2 and one on wheel 4. The longer
    // orders add three taps on wheel 1 or 3, which bring it back to frame 1.
    const std::vector<int> orders[] = {
        {2, 2, 4},
        {4, 2, 2},
        {1, 1, 1, 2, 2, 4},
        {3, 3, 2, 3, 2, 4},
    };
    for (const auto& taps : orders) {
        BoxRun run;
        auto& c5 = run.c5();
        run.fitHandle();
        for (size_t i = 0; i + 1 < taps.size(); ++i) run.tapWheel(taps[i]);
        EXPECT_FALSE(c5.solved()) << trail("l", taps);
        auto from = run.mark();
        run.tapWheel(taps.back());
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Woodstump", "Unlock"})) << trail("l", taps);
        EXPECT_EQ(framesOf(c5), (Frames{1, 3, 1, 2})) << trail("l", taps);
    }
}

TEST(Room4Wheels, TheWheelsGoDeadAtOnceAndTheLockLiftsAfterFourTenths) {
    BoxRun run;
    auto& c5 = run.c5();
    run.fitHandle();
    for (int k : {2, 2, 4}) run.tapWheel(k);
    // This one mark serves both sound checks: silence after the dead taps, then "DoorCreak" alone
    // once the lock has lifted.
    auto from = run.mark();
    for (auto& w : c5.wheels) ASSERT_TRUE(run.tap(*w));
    EXPECT_EQ(framesOf(c5), (Frames{1, 3, 1, 2}));
    EXPECT_TRUE(run.soundsSince(from).empty());
    // Checking at 0.35 s and 0.45 s brackets the 0.4 s pause.
    run.h().seconds(0.35);
    EXPECT_TRUE(c5.skepter_lock->visible());
    EXPECT_FALSE(run.scene().open_box->visible());
    run.h().seconds(0.1);
    EXPECT_FALSE(c5.skepter_lock->visible());
    EXPECT_TRUE(run.scene().open_box->visible());
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"DoorCreak"});
    EXPECT_TRUE(run.tap(*c5.skepter));
}

}  // namespace room4test
