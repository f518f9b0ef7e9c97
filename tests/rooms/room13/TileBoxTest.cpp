#include "Room13Fixture.h"

namespace room13test {

using quorvel::rooms::room13::PathBoard;

namespace {

// Taps far enough apart that each step's tests have run before the next.
void tapApart(Room13Run& run, std::initializer_list<int> cells) {
    for (int b : cells) {
        run.tapCells({b});
        run.h().seconds(0.9);
    }
}

}  // namespace

TEST(Room13TileBox, ABlockedStartIsRefusedSilently) {
    Room13Run run;
    run.open(5);
    auto from = run.mark();
    run.tapCells({7, 19});
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_FALSE(run.c5().board().started());
    run.tapCells({1});
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"flashlight"});
    EXPECT_EQ(run.c5().symbolMap[0]->currentFrame(), PathBoard::START);
}

TEST(Room13TileBox, ADeadEndIsWipedAfterItsLastSlide) {
    // the tests still run with the box closed, and it shows the board they left
    for (bool closed : {false, true}) {
        Room13Run run;
        run.open(5);
        tapApart(run, {1, 6, 22, 20});
        run.tapCells({4});  // ends at b2 with nowhere to go
        if (closed) run.back();
        auto from = run.mark();
        run.h().seconds(0.7);
        EXPECT_EQ(run.c5().symbolMap[1]->currentFrame(), PathBoard::PATH) << closed;
        run.h().seconds(0.2);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"ArrowHit"}) << closed;
        for (int i = 0; i < PathBoard::CELLS; ++i)
            EXPECT_EQ(run.c5().symbolMap[i]->currentFrame(), PathBoard().frame(i)) << closed << " b" << i + 1;
        if (closed) run.open(5);
        run.tapCells({12});
        EXPECT_EQ(run.c5().symbolMap[11]->currentFrame(), PathBoard::START) << closed;
    }
}

// Each step's tests run 0.8 s after it, on the board as it is then: an
// earlier step's dead-end test may act on a later step's board.
TEST(Room13TileBox, TwoQuickSlidesIntoADeadEndWipeTwice) {
    struct Case {
        const char* what;
        bool restart;  // a new start tap between the two wipes
        int arrowHits;
    };
    const Case cases[] = {{"nothing in between", false, 2}, {"a new start in between", true, 1}};
    for (const auto& c : cases) {
        Room13Run run;
        run.open(5);
        tapApart(run, {1, 6, 22});
        auto from = run.mark();
        run.tapCells({20});
        run.h().seconds(0.3);
        run.tapCells({4});  // the dead end
        run.h().seconds(0.6);
        // the first slide's tests have wiped the board
        EXPECT_EQ(run.playedSince(from, "ArrowHit"), 1) << c.what;
        if (c.restart) run.tapCells({13});
        run.h().seconds(0.3);
        EXPECT_EQ(run.playedSince(from, "ArrowHit"), c.arrowHits) << c.what;
        EXPECT_EQ(run.c5().board().started(), c.restart) << c.what;
    }
}

TEST(Room13TileBox, TheFullBoardOpensTheLidOnce) {
    Room13Run run;
    run.fillBoard();
    auto from = run.mark();
    run.h().seconds(3);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Woodstump"});
    EXPECT_FALSE(run.c5().cover_block->visible());
    EXPECT_TRUE(run.scene().square_complete->visible());
    EXPECT_TRUE(run.scene().lense->visible());
    // the board takes no more taps
    from = run.mark();
    run.tapCells({12, 1});
    EXPECT_TRUE(run.soundsSince(from).empty());
}

TEST(Room13TileBox, TheLensWaitsForTheFullBoard) {
    Room13Run run;
    run.open(5);
    auto& lense = *run.c5().lense;
    lense.parent()->setChildIndex(&lense, lense.parent()->numChildren() - 1);  // not under its lid
    run.press(lense);
    run.settle();
    EXPECT_TRUE(run.items().empty());
    EXPECT_TRUE(lense.visible());
}

}  // namespace room13test
