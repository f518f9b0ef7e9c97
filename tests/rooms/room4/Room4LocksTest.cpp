/*
 * Plays the four-lock puzzle of closeup 2 through simulated taps: when the locks begin to answer,
 * which of them a tap turns, and what solving the puzzle sets off. LocksRun brings a fresh room to
 * the point where the locks are live, and anglesOf takes the four angles at once for comparison.
 * Sounds are read from a mark, so the mark has to come after the set-up and just before the step
 * being checked.
 */
#include <array>
#include <string>
#include <vector>

#include "Room4Fixture.h"

namespace room4test {

namespace {

using Angles = std::array<int, CloseupRoom4_2::LOCKS>;

// angle() and tapLock() number the locks from 1, while the array and c2.locks count from 0, hence
// k - 1.
Angles anglesOf(CloseupRoom4_2& c2) {
    Angles a{};
    for (int k = 1; k <= CloseupRoom4_2::LOCKS; ++k) a[k - 1] = c2.angle(k);
    return a;
}

}  // namespace

// The lock panel open with both holes filled.
struct LocksRun : Room4Run {
    LocksRun() {
        open(2);
        fillHoles();
    }
};

TEST(Room4Locks, AQuarterTurnReadsBackAboveMinus180AndUpTo180) {
    // The input is a number of quarter turns: 3 makes 270 and reads -90, -6 makes -540 and reads
    // 180. A half turn reads 180 from either direction, not -180.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 90}, {2, 180}, {3, -90}, {4, 0},
                                         {7, -90}, {-1, -90}, {-2, 180}, {-6, 180}};
    for (auto [turns, angle] : cases) EXPECT_EQ(CloseupRoom4_2::readBack(turns), angle) << turns;
}

TEST(Room4Locks, TheLocksIgnoreTapsSilentlyUntilBothHolesAreFilled) {
    struct Case {
        const char* filled;
        int hole;  // 0 for none
    };
    const Case cases[] = {{"none", 0}, {"hole 1", 1}, {"hole 2", 2}};
    for (const auto& c : cases) {
        Room4Run run;
        auto& c2 = run.c2();
        run.open(2);
        if (c.hole) {
            run.use("ItemPart1Room4");
            run.touch(c.hole == 1 ? *c2.btn_tap1 : *c2.btn_tap2);
        }
        auto before = anglesOf(c2);
        auto from = run.mark();
        // Locks 1 and 3 stay hidden until their holes are filled, so hidden ones are skipped; with
        // no part set there are still locks 2 and 4 to tap.
        for (auto& lock : c2.locks)
            if (lock->visible()) {
                ASSERT_TRUE(run.tap(*lock)) << c.filled;
            }
        EXPECT_EQ(anglesOf(c2), before) << c.filled;
        EXPECT_TRUE(run.soundsSince(from).empty()) << c.filled;
    }
    // the second part makes them live at once
    Room4Run run;
    auto& c2 = run.c2();
    run.open(2);
    run.fillHoles();
    EXPECT_TRUE(c2.puzzleLocksInPlace);
    auto from = run.mark();
    run.tapLock(4);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"MetalRotate"});
    EXPECT_EQ(c2.angle(4), 90);
}

TEST(Room4Locks, EachTapTurnsItsRowAQuarterTurnOn) {
    // from the start angles 180, 90, 90 (lock 3's art) and 0
    struct Case {
        std::vector<int> taps;
        Angles angles;
    };
    // Against the untouched row, a tap on 1 turns locks 1 and 3, on 2 locks 1 and 2, on 3 locks 1,
    // 2 and 3, on 4 locks 2 and 4. So {3, 2, 4} turns lock 1 twice (180 to 0) and lock 2 three
    // times (90 to 0).
    const Case cases[] = {
        {{}, {180, 90, 90, 0}},
        {{1}, {-90, 90, 180, 0}},
        {{2}, {-90, 180, 90, 0}},
        {{3}, {-90, 180, 180, 0}},
        {{4}, {180, 180, 90, 90}},
        {{4, 4, 4}, {180, 0, 90, -90}},  // 270 reads -90
        {{1, 1, 1, 1}, {180, 90, 90, 0}},
        {{3, 2, 4}, {0, 0, 180, 90}},
    };
    for (const auto& c : cases) {
        LocksRun run;
        auto& c2 = run.c2();
        auto from = run.mark();
        for (int k : c.taps) run.tapLock(k);
        EXPECT_EQ(anglesOf(c2), c.angles) << trail("lock", c.taps);
        for (int k = 1; k <= CloseupRoom4_2::LOCKS; ++k)
            EXPECT_DOUBLE_EQ(c2.locks[k - 1]->rotation(), c.angles[k - 1]) << trail("lock", c.taps) << "lock" << k;
        EXPECT_EQ(run.playedSince(from, "MetalRotate"), int(c.taps.size())) << trail("lock", c.taps);
        EXPECT_FALSE(c2.solved()) << trail("lock", c.taps);
    }
}

// Three taps each on locks 1, 2 and 4 reach 0, -90, 0, -90 from lock 3's art
// angle, in whatever order; extra rounds of four taps on a lock change nothing.
TEST(Room4Locks, TheDrawerUnlocksOnTheTapThatReachesTheGoalInAnyOrder) {
    // Three taps each on 1, 2 and 4 give locks 1 and 2 six turns and locks 3 and 4 three: 180 +
    // 540 reads 0, 90 + 540 reads -90, 90 + 270 reads 0, and 270 reads -90.
    const std::vector<int> orders[] = {
        {1, 1, 1, 2, 2, 2, 4, 4, 4},
        {4, 2, 1, 4, 2, 1, 4, 2, 1},
        {2, 2, 4, 4, 1, 1, 1, 4, 2},
        {3, 3, 3, 3, 1, 1, 1, 2, 2, 2, 4, 4, 4},
    };
    for (const auto& taps : orders) {
        LocksRun run;
        auto& c2 = run.c2();
        for (size_t i = 0; i + 1 < taps.size(); ++i) run.tapLock(taps[i]);
        EXPECT_FALSE(c2.solved()) << trail("lock", taps);
        auto from = run.mark();
        run.tapLock(taps.back());
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"MetalRotate", "Unlock"})) << trail("lock", taps);
        EXPECT_EQ(anglesOf(c2), (Angles{0, -90, 0, -90})) << trail("lock", taps);
    }
}

TEST(Room4Locks, TheLocksGoDeadAtOnceAndTheDrawerShowsHalfASecondLater) {
    LocksRun run;
    auto& c2 = run.c2();
    run.solveLocks();
    auto from = run.mark();
    for (auto& lock : c2.locks) ASSERT_TRUE(run.tap(*lock));
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_EQ(anglesOf(c2), (Angles{0, -90, 0, -90}));
    // The checks at 0.45 s and 0.55 s bracket the half-second pause without depending on the exact
    // frame it ends on.
    run.h().seconds(0.45);
    EXPECT_TRUE(c2.puzzle_closeup->visible());
    EXPECT_FALSE(run.scene().open_drawer->visible());
    run.h().seconds(0.1);
    EXPECT_FALSE(c2.puzzle_closeup->visible());
    EXPECT_TRUE(run.scene().open_drawer->visible());
    EXPECT_TRUE(c2.hint->visible());
    // the drawer opens the way to nothing: the sceptre box waits only for the handle
    EXPECT_TRUE(run.items().empty());
}

}  // namespace room4test
