/*
 * Drives the disk tower of closeup 3 by taps and checks the disks, columns, sounds and goal clips
 * that result. A move is two taps: the first lifts the top disk of a post into curSelect, the
 * second puts it down on the tapped post or refuses it. The helpers count posts and heights from
 * 1, while posts, columns, disks and curSelectColumn count from 0. The disks start on post 2, and
 * the tower must be gathered on post 3 before gathering it on post 1 solves the puzzle.
 */
#include "Room17Fixture.h"

namespace room17test {

namespace {

using Disk = r17::CloseupRoom17_3::Disk;

// Names come out in column order with the top disk first: once b1 has left post 2, that column
// reads b2, b3, b4.
std::vector<std::string> names(const std::vector<Disk>& post) {
    std::vector<std::string> v;
    for (auto& d : post) v.push_back(d->name());
    return v;
}

// Where a disk stands: the middle of its post, its height on it.
void expectStandsOn(Room17Run& run, const runtime::DisplayObject& disk, int post, int height) {
    auto& p = *run.c3().posts[post - 1];
    EXPECT_EQ(disk.x(), p.x() + p.width() / 2) << disk.name();
    // The lowest place is y 443 and a step up is 60, so height 2 is 443 - 60 = 383.
    EXPECT_EQ(disk.y(), 443 - 60 * (height - 1)) << disk.name();
}

}  // namespace

TEST(Room17Tower, ALegalMovePlacesOnlyTheMovedDisk) {
    Room17Run run;
    run.openTower();
    auto& tower = run.c3();
    std::vector<runtime::Point> rest;
    for (int i = 1; i < 4; ++i) rest.push_back({tower.disks[i]->x(), tower.disks[i]->y()});
    auto from = run.mark();
    run.tapPost(2);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Buttons"});
    EXPECT_EQ(tower.curSelect, tower.disks[0]);
    EXPECT_EQ(tower.curSelectColumn, 1);
    // Frame 2 marks a lifted disk; putting it down, accepted or refused, brings back frame 1.
    EXPECT_EQ(tower.disks[0]->currentFrame(), 2);

    from = run.mark();
    run.tapPost(3);
    auto* play = fixture::lastPlay(run.h(), "Buttons");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Buttons"});
    EXPECT_EQ(play->startMs, 0);
    EXPECT_EQ(play->loops, 1);
    EXPECT_DOUBLE_EQ(play->volume, 0.6);
    EXPECT_EQ(tower.curSelect, nullptr);
    EXPECT_EQ(tower.disks[0]->currentFrame(), 1);
    expectStandsOn(run, *tower.disks[0], 3, 1);
    EXPECT_EQ(names(tower.columns[1]), (std::vector<std::string>{"b2", "b3", "b4"}));
    EXPECT_EQ(names(tower.columns[2]), std::vector<std::string>{"b1"});
    // the disks left behind keep the places the art gave them
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(tower.disks[i]->x(), rest[i - 1].x);
        EXPECT_EQ(tower.disks[i]->y(), rest[i - 1].y);
    }

    // b2 goes to the empty post 1, then b1 comes over from post 3 and must land at height 2 on top
    // of it.
    run.moveDisk(2, 1);
    expectStandsOn(run, *tower.disks[1], 1, 1);
    run.moveDisk(3, 1);
    expectStandsOn(run, *tower.disks[0], 1, 2);
    EXPECT_EQ(names(tower.columns[0]), (std::vector<std::string>{"b1", "b2"}));
}

TEST(Room17Tower, RefusedMovesPutTheDiskDownSilently) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> before;
        int lift, onto;
    };
    // In the third case b1 and b2 end up on post 1 and b3 on post 3, which leaves b4 alone on post
    // 2 to be tried on b1.
    const Case cases[] = {
        {"onto its own post", {}, 2, 2},
        {"a larger disk onto a smaller one", {{2, 3}}, 2, 3},
        {"the largest onto a stack", {{2, 3}, {2, 1}, {3, 1}, {2, 3}}, 2, 1},
    };
    for (const auto& c : cases) {
        Room17Run run;
        run.openTower();
        run.playMoves(c.before);
        auto& tower = run.c3();
        // Copied before the lift, so the comparison at the end covers the lift and the refusal
        // together.
        auto columns = tower.columns;
        run.tapPost(c.lift);
        // Kept in a variable of its own because the second tap empties curSelect.
        auto disk = tower.curSelect;
        ASSERT_TRUE(disk) << c.what;
        double x = disk->x(), y = disk->y();
        auto from = run.mark();
        run.tapPost(c.onto);
        EXPECT_TRUE(run.soundsSince(from).empty()) << c.what;
        EXPECT_EQ(tower.curSelect, nullptr) << c.what;
        EXPECT_EQ(disk->currentFrame(), 1) << c.what;
        EXPECT_EQ(disk->x(), x) << c.what;
        EXPECT_EQ(disk->y(), y) << c.what;
        EXPECT_EQ(tower.columns, columns) << c.what;
    }
}

TEST(Room17Tower, AnEmptyPostLiftsNothing) {
    Room17Run run;
    run.openTower();
    auto from = run.mark();
    run.tapPost(1);
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_EQ(run.c3().curSelect, nullptr);
}

// rightActive shows until post 3 has held the whole tower, then leftActive until post 1 has.
// Filling the left first leaves the right goal waiting, and filling the right a second time does
// not bring the end nearer.
TEST(Room17Tower, TheGoalsCountOnlyInTheirOrder) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::pair<int, int>>> legs;
        bool rightActive, leftActive, solved;
    };
    const Case cases[] = {
        {"all on the left first", {towerMoves(4, 2, 1)}, true, false, false},
        {"all on the right", {towerMoves(4, 2, 3)}, false, true, false},
        {"the right again after the first goal", {towerMoves(4, 2, 3), towerMoves(4, 3, 2), towerMoves(4, 2, 3)},
         false, true, false},
        {"right, then left", {towerMoves(4, 2, 3), towerMoves(4, 3, 1)}, false, false, true},
    };
    for (const auto& c : cases) {
        Room17Run run;
        run.openTower();
        for (auto& leg : c.legs) run.playMoves(leg);
        auto& tower = run.c3();
        EXPECT_EQ(tower.rightActive->visible(), c.rightActive) << c.what;
        EXPECT_EQ(tower.leftActive->visible(), c.leftActive) << c.what;
        EXPECT_EQ(tower.towerSolved(), c.solved) << c.what;
        EXPECT_EQ(tower.puzzle->visible(), !c.solved) << c.what;
        EXPECT_FALSE(tower.leftInactive->visible());
        EXPECT_FALSE(tower.rightInactive->visible());
    }
}

// The last move of a leg is split into its two taps with the mark between them, so that only the
// drop and the goal are heard: "Buttons" twice for the first goal, "Buttons" and "Click" for the
// second.
TEST(Room17Tower, TheGoalsSoundAndTheSolvedTowerTakesNoTaps) {
    Room17Run run;
    run.openTower();
    auto moves = towerMoves(4, 2, 3);
    auto last = moves.back();
    moves.pop_back();
    run.playMoves(moves);
    run.tapPost(last.first);
    auto from = run.mark();
    run.tapPost(last.second);
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Buttons", "Buttons"}));

    moves = towerMoves(4, 3, 1);
    last = moves.back();
    moves.pop_back();
    run.playMoves(moves);
    run.tapPost(last.first);
    from = run.mark();
    run.tapPost(last.second);
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Buttons", "Click"}));
    run.h().seconds(0.6);
    EXPECT_TRUE(fixture::plays(run.h(), "LeverPulled"));

    // shown again, the solved tower does nothing
    run.c3().puzzle->setVisible(true);
    // Post 1 now holds the four disks, so a tower still taking taps would lift b1 here.
    from = run.mark();
    run.tapPost(1);
    run.tapPost(2);
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_EQ(run.c3().curSelect, nullptr);
}

// A press on b4 lifts b1, the top of that post, and a press on b2 then counts as the second tap on
// the same post, which puts b1 back.
TEST(Room17Tower, ATapOnADiskIsATapOnItsPost) {
    Room17Run run;
    run.openTower();
    auto& tower = run.c3();
    // the largest disk's end, well off the pole
    auto& b4 = *tower.disks[3];
    auto end = run.stageAt(b4.x() - 90, b4.y());
    run.pressAt(end.x, end.y);
    EXPECT_EQ(tower.curSelect, tower.disks[0]);
    EXPECT_EQ(tower.curSelectColumn, 1);
    auto on = run.stageAt(tower.disks[1]->x(), tower.disks[1]->y());
    run.pressAt(on.x, on.y);
    EXPECT_EQ(tower.curSelect, nullptr);
    EXPECT_EQ(names(tower.columns[1]).size(), 4u);
}

TEST(Room17Tower, PostsActOnAFullClick) {
    Room17Run run;
    run.openTower();
    auto& tower = run.c3();
    run.pressAndSlideOff(*tower.posts[1]);
    EXPECT_EQ(tower.curSelect, nullptr);
    // pressed on one post, let go on another
    auto a = tower.posts[1]->getBounds(nullptr), b = tower.posts[2]->getBounds(nullptr);
    // Pressing post 2 and releasing over post 3 must neither lift a disk nor count as a tap on the
    // second post.
    run.h().down(a.x + a.width / 2, a.y + a.height / 2);
    run.h().up(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_EQ(tower.curSelect, nullptr);
    EXPECT_EQ(names(tower.columns[2]).size(), 0u);
}

// Closing the panel keeps curSelect: b2, lifted before the close, is put down by the first tap
// after reopening.
TEST(Room17Tower, ALiftedDiskWaitsWhileThePanelIsClosed) {
    Room17Run run;
    run.openTower();
    run.moveDisk(2, 3);
    run.tapPost(2);
    run.back();
    EXPECT_FALSE(run.c3().puzzle->visible());
    run.press(*run.c3().unlock_btn);
    ASSERT_TRUE(run.c3().puzzle->visible());
    EXPECT_EQ(run.c3().curSelect, run.c3().disks[1]);
    run.tapPost(1);
    expectStandsOn(run, *run.c3().disks[1], 1, 1);
    EXPECT_EQ(names(run.c3().columns[2]), std::vector<std::string>{"b1"});
}

}  // namespace room17test
