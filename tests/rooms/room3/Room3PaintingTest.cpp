/*
 * Taps the six picture tiles in closeup 2 and follows the result outward. A tap moves one tile
 * through its own cycle of three frames, the full match shows the safe button, and half a second
 * later the painting opens in both the closeup and the scene. Solved tiles go dead, so each row of
 * the solving table gets a fresh run.
 */
#include "Room3Fixture.h"

namespace room3test {

TEST(Room3Painting, EachTileTurnsThroughItsOwnThreePictures) {
    struct Case {
        int tile;
        std::array<int, 3> frames;  // from the start, after one tap, after two
        int goal;
    };
    const Case cases[] = {
        {1, {4, 1, 10}, 1}, {2, {2, 7, 5}, 2}, {3, {10, 5, 3}, 3},
        {4, {7, 6, 4}, 6},  {5, {5, 8, 7}, 8}, {6, {9, 4, 10}, 9},
    };
    Room3Run run;
    run.openPainting();
    for (const auto& c : cases) {
        auto& t = run.tile(c.tile);
        EXPECT_GE(t.totalFrames(), 10) << "p" << c.tile;
        // Four looks but only three taps: the last look uses index 3 % 3 = 0 and so proves that
        // the cycle closes on its first frame.
        for (int tap = 0; tap < 4; ++tap) {
            EXPECT_EQ(t.currentFrame(), c.frames[tap % 3]) << "p" << c.tile << " after " << tap << " taps";
            // Both sides are booleans, so the goal must show at the right tap count and at no
            // other. p3 runs 10, 5, 3 and reaches its goal 3 only after two taps.
            EXPECT_EQ(t.currentFrame() == c.goal, tap % 3 == run.FEWEST_TAPS[c.tile - 1]) << "p" << c.tile;
            if (tap < 3) {
                auto from = run.mark();
                run.tapTile(c.tile);
                EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"}) << "p" << c.tile;
            }
        }
    }
}

TEST(Room3Painting, SolvedOnlyWithEveryTileOnItsGoal) {
    struct Case {
        std::array<int, 6> taps;
        bool solved;
    };
    // Counts matter modulo 3: 4, 3, 5, 1, 7, 3 reduces to 1, 0, 2, 1, 1, 0. Tiles are tapped in
    // order and p6 starts on its goal, so that row already matches at p5's first tap, and the
    // later taps must not undo it.
    const Case cases[] = {
        {{1, 0, 2, 1, 1, 0}, true},
        {{4, 3, 5, 1, 7, 3}, true},   // a full turn more on some tiles
        {{0, 0, 0, 0, 0, 0}, false},  // p2 and p6 on their goal alone
        {{1, 1, 2, 1, 1, 0}, false},  // p2 moved off its goal
        {{1, 0, 1, 1, 1, 0}, false},  // p3 one short
        {{2, 0, 2, 1, 1, 0}, false},  // p1 one past
    };
    for (const auto& c : cases) {
        Room3Run run;
        run.openPainting();
        run.tapTiles(c.taps);
        std::string label = ::testing::PrintToString(c.taps);
        EXPECT_EQ(run.c2().picturesSolved(), c.solved) << label;
        EXPECT_EQ(run.c2().safe_btn->visible(), c.solved) << label;
        run.h().seconds(0.6);
        EXPECT_EQ(run.c2().painting_open->visible(), c.solved) << label;
        EXPECT_EQ(run.scene().painting_open->visible(), c.solved) << label;
    }
}

TEST(Room3Painting, SolvedTilesStopAndTheSafeAnswersHalfASecondLater) {
    Room3Run run;
    run.openPainting();
    run.tapTiles(Room3Run::FEWEST_TAPS);
    auto& c2 = run.c2();
    ASSERT_TRUE(c2.safe_btn->visible());
    EXPECT_FALSE(c2.painting_open->visible());

    // shown, but not yet live
    run.h().seconds(0.4);
    auto from = run.mark();
    ASSERT_TRUE(run.tap(*c2.safe_btn));
    EXPECT_FALSE(c2.safeLockPuzzle);
    EXPECT_TRUE(run.soundsSince(from).empty());

    run.h().seconds(0.2);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"CreakWoodHollow"});
    EXPECT_DOUBLE_EQ(fixture::heard(run.h(), "CreakWoodHollow"), 0.5);
    EXPECT_TRUE(c2.painting_open->visible());
    EXPECT_TRUE(run.scene().painting_open->visible());
    EXPECT_TRUE(c2.safe_open->visible());
    // The scene's safe stays shut here; it opens only once the lock is solved.
    EXPECT_FALSE(run.scene().safe_open->visible());

    // the tiles are dead: hide the open painting to reach one
    c2.painting_open->setVisible(false);
    c2.safe_btn->setVisible(false);
    from = run.mark();
    ASSERT_TRUE(run.tap(run.tile(1)));
    // The solving tap took this tile from frame 4 to 1; a live tile would now show 10.
    EXPECT_EQ(run.tile(1).currentFrame(), 1);
    EXPECT_TRUE(run.soundsSince(from).empty());
}

}  // namespace room3test
