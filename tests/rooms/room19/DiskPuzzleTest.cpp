/*
 * Checks the lock made of four sliders and two disks, and the four columns that uncover it.
 * Sliders 1 and 2 arm disk 1, sliders 3 and 4 arm disk 2, and an armed disk is turned until it
 * comes free; with both free the steering unlocks. DiskRun shows the lock directly, so its tests
 * skip the columns, which have tests of their own. Pieces are numbered from 1 in the tests and
 * stored from 0.
 */
#include "Room19Fixture.h"

namespace room19test {

struct DiskRun : Room19Run {
    DiskRun() {
        open(3);
        disks().setVisible(true);
    }
    r19::DiskPuzzle& p() { return disks(); }
    runtime::MovieClip& slider(int k) { return *p().sliders[k - 1]; }
    runtime::MovieClip& disk(int k) { return *p().disks[k - 1]; }
    // Slider k pushed along its track by `by` units (up for the vertical ones).
    void push(int k, double by) {
        // Vertical tracks lock toward smaller y, so the sign is turned round: a positive push
        // always heads for the locked end. Slider 1 pushed by 42 goes from y 233 to 191.
        bool vertical = r19::DiskPuzzle::tracks[k - 1].vertical;
        drag(slider(k), vertical ? 0 : by, vertical ? -by : 0);
    }
    double along(int k) {
        return r19::DiskPuzzle::tracks[k - 1].vertical ? slider(k).y() : slider(k).x();
    }
};

TEST(Room19Disks, StartAtTheirRestsWithTheDisksShut) {
    DiskRun run;
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(run.along(k), r19::DiskPuzzle::tracks[k - 1].rest) << "s" << k;
        EXPECT_FALSE(run.p().isLocked(k)) << "s" << k;
    }
    for (int k = 1; k <= 2; ++k) {
        // A range rather than one value: the disk only has to start more than 5 degrees short of
        // the half turn at which it comes free.
        double a = run.disk(k).rotation();
        EXPECT_TRUE(a > -175 && a < 175) << "d" << k << " at " << a;
        EXPECT_FALSE(run.p().armed(k));
    }
}

TEST(Room19Disks, ASliderLocksOnlyPastItsThreshold) {
    struct Case {
        int slider;
        double by;    // pushed from its rest
        double ends;  // where it rests after the release
    };
    const Case cases[] = {
        {1, 42, 233}, {1, 43, 185}, {1, 200, 185},  // released at y 191: short; at 190: locked
        {2, 41, 457}, {2, 42, 512}, {2, 10, 457},   // x 498 short, 499 locked
        {3, 40, 844}, {3, 41, 899},                 // x 884 short, 885 locked
        {4, 42, 233}, {4, 43, 185},
        {1, -30, 233},                              // the track ends at its rest
    };
    for (const auto& c : cases) {
        DiskRun run;
        auto from = run.mark();
        run.push(c.slider, c.by);
        EXPECT_EQ(run.along(c.slider), c.ends) << "s" << c.slider << " by " << c.by;
        // The same single sound is expected whether the slider locks or falls back, so only its
        // position tells the two apart.
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"ArrowHit"}) << "s" << c.slider << " by " << c.by;
        // it never leaves its track's line
        auto& t = r19::DiskPuzzle::tracks[c.slider - 1];
        // The coordinate across the track has to equal the track's own, which holds only if the
        // drag is confined to one axis.
        EXPECT_EQ(t.vertical ? run.slider(c.slider).x() : run.slider(c.slider).y(), t.vertical ? t.rect.x : t.rect.y);
    }
}

TEST(Room19Disks, ALockedSliderNeverMovesAgain) {
    DiskRun run;
    run.push(1, 60);
    ASSERT_EQ(run.along(1), 185);
    auto from = run.mark();
    run.push(1, -60);
    EXPECT_EQ(run.along(1), 185);
    EXPECT_TRUE(run.soundsSince(from).empty());
}

TEST(Room19Disks, TheReleaseRuleRunsOncePerDrag) {
    DiskRun run;
    run.push(2, 20);
    ASSERT_EQ(run.along(2), 457);
    // later presses and releases elsewhere leave the slider's rule alone
    auto from = run.mark();
    run.pressAt(600, 600);
    run.pressAt(480, 347);
    // The position alone could not show a second run of the rule, since an unlocked slider would
    // just be put back at 457. The missing sound does.
    EXPECT_EQ(run.playedSince(from, "ArrowHit"), 0);
    EXPECT_EQ(run.along(2), 457);
}

TEST(Room19Disks, EachDiskIsFreedByItsOwnTwoSliders) {
    struct Case {
        std::vector<int> sliders;
        bool disk1, disk2;
    };
    // The first two rows lock one slider of each pair, which arms nothing; {4, 3} shows that the
    // order within a pair does not matter.
    const Case cases[] = {
        {{1, 3}, false, false}, {{2, 4}, false, false}, {{1, 2}, true, false},
        {{4, 3}, false, true},  {{1, 2, 3, 4}, true, true},
    };
    for (const auto& c : cases) {
        DiskRun run;
        run.pushSliders(c.sliders);
        std::string which;
        for (int k : c.sliders) which += "s" + std::to_string(k) + " ";
        EXPECT_EQ(run.p().armed(1), c.disk1) << which;
        EXPECT_EQ(run.p().armed(2), c.disk2) << which;
        // an unarmed disk ignores its press
        for (int k : {1, 2}) {
            if (run.p().armed(k)) continue;
            auto from = run.mark();
            double a = run.disk(k).rotation();
            run.turnDisk(k, 10);
            EXPECT_EQ(run.disk(k).rotation(), a) << which << "d" << k;
            EXPECT_TRUE(run.soundsSince(from).empty()) << which << "d" << k;
        }
    }
}

TEST(Room19Disks, ADiskFreedMidDragRestsAtAHalfTurn) {
    DiskRun run;
    run.pushSliders({1, 2});
    auto& d = run.disk(1);
    auto from = run.mark();
    run.downAt(d.x(), d.y() - 40);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"UICLICK"});
    int moves = 0;
    // The limit of 60 makes a disk that never comes free fail the assertion below instead of
    // looping forever.
    while (!run.p().unlock1 && moves < 60) {
        // The pointer alternates between two spots 0.4 apart. At 40 units from the centre that is
        // about half a degree, so the disk reaches 180 through repeated moves, not by the pointer
        // travelling round it.
        run.moveAt(d.x() + (moves % 2) * 0.4, d.y() - 40);
        ++moves;
    }
    ASSERT_TRUE(run.p().unlock1);
    EXPECT_GT(moves, 1);
    EXPECT_EQ(d.rotation(), 180);
    EXPECT_TRUE(run.playedSince(from, "LeverPulled"));
    EXPECT_EQ(run.p().bolts[0]->x(), 275);
    EXPECT_EQ(run.p().bolts[1]->y(), 414);
    EXPECT_EQ(run.p().bolts[2]->x(), 733);  // disk 2's bolts stay
    // the rest of the drag does nothing, and its release still clicks
    run.moveAt(d.x() + 40, d.y());
    EXPECT_EQ(d.rotation(), 180);
    from = run.mark();
    run.upAt(d.x() + 40, d.y());
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"UICLICK"});
    from = run.mark();
    run.turnDisk(1, 5);
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_EQ(d.rotation(), 180);
    // One free disk is not enough for the steering.
    EXPECT_FALSE(run.scene().steering_unlocked->visible());
}

TEST(Room19Disks, MovesCountOnlyOverTheDisk) {
    DiskRun run;
    run.pushSliders({3, 4});
    auto& d = run.disk(2);
    double a = d.rotation();
    run.downAt(d.x(), d.y() + 40);
    run.moveAt(d.x(), d.y() - 100);  // above the disk, off it
    EXPECT_EQ(d.rotation(), a);
    // About 45 units from the centre, back on the disk: the drag outlived the move outside it.
    run.moveAt(d.x() + 20, d.y() - 40);
    EXPECT_NE(d.rotation(), a);
    run.upAt(d.x(), d.y());
}

TEST(Room19Disks, TheSteeringUnlocksWithBothDisksInEitherOrder) {
    for (int first : {1, 2}) {
        DiskRun run;
        run.pushSliders({1, 2, 3, 4});
        run.turnDisk(first);
        EXPECT_FALSE(run.scene().steering_unlocked->visible()) << first;
        EXPECT_FALSE(run.c1().steering_unlocked->visible()) << first;
        // 3 - first names the other disk: 2 after 1, and 1 after 2.
        run.turnDisk(3 - first);
        EXPECT_TRUE(run.p().unlock1 && run.p().unlock2) << first;
        EXPECT_TRUE(run.scene().steering_unlocked->visible()) << first;
        EXPECT_TRUE(run.c1().steering_unlocked->visible()) << first;
        EXPECT_TRUE(run.p().visible()) << first;
    }
}

TEST(Room19Disks, TheColumnsUncoverTheLock) {
    struct Case {
        std::vector<int> clicks;
        std::array<int, 4> frames;
    };
    // The columns start at frames 2, 1, 1, 3. Clicking p1 advances p1 alone, p2 advances p1 to p3,
    // p3 advances p2 to p4, and p4 advances p2 and p4. Clicks 2, 2, 3 therefore give 3, 2, 2, 3,
    // then 4, 3, 3, 3, then all 4.
    const Case cases[] = {
        {{1}, {3, 1, 1, 3}},
        {{2}, {3, 2, 2, 3}},
        {{3}, {2, 2, 2, 4}},
        {{4}, {2, 2, 1, 4}},
        {{1, 1, 1}, {1, 1, 1, 3}},  // frame 4 goes to frame 1
        {{2, 2, 3}, {4, 4, 4, 4}},
    };
    for (const auto& c : cases) {
        // A plain Room19Run, because DiskRun would already have made the lock visible.
        Room19Run run;
        run.open(3);
        auto from = run.mark();
        for (int k : c.clicks) run.press(*run.c3().columns[k - 1]);
        std::string trail;
        for (int k : c.clicks) trail += "p" + std::to_string(k) + " ";
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(run.c3().columns[k - 1]->currentFrame(), c.frames[k - 1]) << trail << "p" << k;
        EXPECT_EQ(run.playedSince(from, "Click"), int(c.clicks.size())) << trail;
        bool solved = c.frames == std::array<int, 4>{4, 4, 4, 4};
        // The lock must still be hidden after this wait and shown after the next, so the
        // uncovering is delayed rather than immediate.
        run.h().seconds(0.4);
        EXPECT_FALSE(run.disks().visible()) << trail;
        run.h().seconds(0.15);
        EXPECT_EQ(run.disks().visible(), solved) << trail;
        EXPECT_EQ(run.scene().cover1->visible(), !solved) << trail;
        EXPECT_EQ(run.playedSince(from, "MetalRotate"), solved ? 1 : 0) << trail;
        if (solved) {
            // the columns are dead
            run.press(*run.c3().columns[0]);
            // A live p1 would have gone on from frame 4 to frame 1.
            EXPECT_EQ(run.c3().columns[0]->currentFrame(), 4);
        }
    }
}

TEST(Room19Disks, OnlyAFullClickTurnsAColumn) {
    Room19Run run;
    run.open(3);
    run.pressAndSlideOff(*run.c3().columns[0]);
    EXPECT_EQ(run.c3().columns[0]->currentFrame(), 2);
}

}  // namespace room19test
