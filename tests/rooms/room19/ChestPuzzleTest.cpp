#include "Room19Fixture.h"
#include "runtime/Stage.h"

namespace room19test {

using Grid = std::array<int, 5>;
using Tray = std::array<int, 3>;

struct ChestRun : Room19Run {
    explicit ChestRun(bool withWheel = true) {
        if (withWheel) {
            placeWheel();
        } else {
            open(2);
            press(*c2().chest_btn);
        }
    }
    r19::ChestPuzzle& p() { return chest(); }
    runtime::MovieClip& piece(int n) { return *p().items[n - 1]; }
    void slide(double dx) { drag(*p().slider->child("grip"), dx, 0); }
    void slideAndSettle(double dx) {
        slide(dx);
        h().seconds(0.5);
    }
    void movePiece(int n, double dy) { drag(piece(n), 0, dy); }
    bool stageListens() {
        auto& s = h().stage();
        return s.hasEventListener(runtime::MouseEvent::MOUSE_MOVE) && s.hasEventListener(runtime::MouseEvent::MOUSE_UP);
    }
};

TEST(Room19Chest, NothingMovesBeforeTheWheel) {
    ChestRun run(false);
    EXPECT_FALSE(run.piece(1).visible());
    EXPECT_FALSE(run.stageListens());
    auto from = run.mark();
    run.movePiece(2, 160);
    run.movePiece(3, 160);
    run.slide(-150);
    EXPECT_EQ(run.piece(2).y(), 95);
    EXPECT_EQ(run.piece(3).y(), 95);
    EXPECT_EQ(run.p().slider->x(), 405);
    EXPECT_EQ(run.p().gridItems, (Grid{0, 1, 2, 0, 3}));
    EXPECT_EQ(run.p().sliderPosition, 1);
    EXPECT_TRUE(run.soundsSince(from).empty());
}

TEST(Room19Chest, TheWheelStartsThePuzzle) {
    Room19Run run;
    run.give("room19Wheel");
    run.open(2);
    run.press(*run.c2().chest_btn);
    run.select("room19Wheel");
    auto from = run.mark();
    run.press(*run.chest().puzzle_btn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Film"});
    EXPECT_TRUE(run.chest().items[0]->visible());
    EXPECT_FALSE(run.chest().puzzle_btn->visible());
    EXPECT_FALSE(run.c2().puzzle_lock1->visible());
    EXPECT_TRUE(run.c2().puzzle_lock2->visible());
    EXPECT_FALSE(run.has("room19Wheel"));
    EXPECT_TRUE(run.chest().started());
}

TEST(Room19Chest, TheShortestSolutionOpensTheChest) {
    struct Action {
        int piece;  // 0: the tray, moved by `by` units; else a piece moved down (+) or up (-)
        double by;
        Grid grid;
        Tray tray;
        int position;
    };
    const Action actions[] = {
        {0, -150, {0, 1, 2, 0, 3}, {0, 0, 0}, 0},
        {1, 160, {0, 0, 2, 0, 3}, {0, 1, 0}, 0},
        {0, 300, {0, 0, 2, 0, 3}, {0, 1, 0}, 2},
        {2, 160, {0, 0, 0, 0, 3}, {2, 1, 0}, 2},
        {3, 160, {0, 0, 0, 0, 0}, {2, 1, 3}, 2},
        {1, -160, {0, 0, 0, 1, 0}, {2, 0, 3}, 2},
        {0, -300, {0, 0, 0, 1, 0}, {2, 0, 3}, 0},
        {3, -160, {0, 0, 3, 1, 0}, {2, 0, 0}, 0},
        {0, 150, {0, 0, 3, 1, 0}, {2, 0, 0}, 1},
        {3, 160, {0, 0, 0, 1, 0}, {2, 3, 0}, 1},
    };
    ChestRun run;
    auto& p = run.p();
    int step = 0;
    for (const auto& a : actions) {
        ++step;
        if (a.piece) run.movePiece(a.piece, a.by);
        else run.slideAndSettle(a.by);
        EXPECT_EQ(p.gridItems, a.grid) << "after action " << step;
        EXPECT_EQ(p.sliderItems, a.tray) << "after action " << step;
        EXPECT_EQ(p.sliderPosition, a.position) << "after action " << step;
        EXPECT_FALSE(p.solved()) << "after action " << step;
    }
    // the pieces sit where their cells are: the row's in the puzzle, the tray's in the tray
    EXPECT_EQ(run.piece(1).parent(), &p);
    EXPECT_EQ(run.piece(1).x(), 255 + 150 * 3);
    EXPECT_EQ(run.piece(3).parent(), p.slider.get());
    EXPECT_EQ(run.piece(3).x(), 150);
    EXPECT_EQ(run.piece(3).y(), -3);
    EXPECT_EQ(p.itemPositions[0], (r19::ChestPuzzle::Place{3, 0}));
    EXPECT_EQ(p.itemPositions[2], (r19::ChestPuzzle::Place{1, 1}));

    auto from = run.mark();
    run.movePiece(1, 160);
    EXPECT_EQ(p.sliderItems, (Tray{2, 3, 1}));
    EXPECT_TRUE(p.solved());
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Woodstump", "OpenCloset"}));
    EXPECT_FALSE(p.visible());
    EXPECT_FALSE(run.c2().trunk_closed->visible());
    EXPECT_FALSE(run.c2().puzzle_lock2->visible());
    EXPECT_TRUE(run.scene().chest_open->visible());
    EXPECT_FALSE(run.stageListens());

    // solved for good: shown again, nothing moves
    p.setVisible(true);
    run.slide(-150);
    run.movePiece(1, -160);
    EXPECT_EQ(p.slider->x(), 405);
    EXPECT_EQ(p.sliderItems, (Tray{2, 3, 1}));
}

TEST(Room19Chest, TheTraySnapsToTheNearestOffset) {
    struct Case {
        double by;       // from offset 1, x 405
        double release;  // the tray's x when let go
        int position;
    };
    const Case cases[] = {
        {-75, 330, 1},   // halfway rounds up
        {-76, 329, 0},
        {-400, 255, 0},  // held at the left end
        {74, 479, 1},
        {75, 480, 2},
        {400, 555, 2},   // held at the right end
    };
    for (const auto& c : cases) {
        ChestRun run;
        auto from = run.mark();
        run.slide(c.by);
        EXPECT_DOUBLE_EQ(run.p().slider->x(), c.release) << c.by;
        EXPECT_EQ(run.p().sliderPosition, c.position) << c.by;
        run.h().seconds(0.45);
        EXPECT_DOUBLE_EQ(run.p().slider->x(), 255 + 150 * c.position) << c.by;
        EXPECT_TRUE(run.soundsSince(from).empty()) << c.by;
    }
}

TEST(Room19Chest, PiecesChangeRowsOnlyPastHalfWay) {
    struct Case {
        const char* what;
        double by;
        bool intoTray;  // where the wheel ends
    };
    // the wheel starts in row cell 1, over tray cell 0
    const Case down[] = {{"to y 174", 79, false}, {"to y 175", 80, true}, {"as far as it goes", 400, true}};
    for (const auto& c : down) {
        ChestRun run;
        auto from = run.mark();
        run.movePiece(1, c.by);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Woodstump"}) << c.what;
        EXPECT_EQ(run.p().sliderItems[0], c.intoTray ? 1 : 0) << c.what;
        EXPECT_EQ(run.p().gridItems[1], c.intoTray ? 0 : 1) << c.what;
        EXPECT_EQ(run.piece(1).y(), c.intoTray ? -3 : 95) << c.what;
    }
    // and back up from tray cell 0
    const Case up[] = {{"to y -79", -76, false}, {"to y -80", -77, true}};
    for (const auto& c : up) {
        ChestRun run;
        run.movePiece(1, 160);
        ASSERT_EQ(run.p().sliderItems[0], 1);
        run.movePiece(1, c.by);
        EXPECT_EQ(run.p().sliderItems[0], c.intoTray ? 0 : 1) << c.what;
        EXPECT_EQ(run.p().gridItems[1], c.intoTray ? 1 : 0) << c.what;
        EXPECT_EQ(run.piece(1).y(), c.intoTray ? 95 : -3) << c.what;
    }
}

TEST(Room19Chest, APieceThatMayNotMoveIgnoresItsPress) {
    ChestRun run;
    // piece 3 in row cell 4 has no tray cell under it at offset 1
    auto from = run.mark();
    run.movePiece(3, 160);
    EXPECT_EQ(run.piece(3).y(), 95);
    EXPECT_TRUE(run.soundsSince(from).empty());
    // a tap on a piece that may move: it sounds and stays
    from = run.mark();
    run.tap(run.piece(2));
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Woodstump"});
    EXPECT_EQ(run.p().gridItems, (Grid{0, 1, 2, 0, 3}));
    EXPECT_EQ(run.piece(2).y(), 95);
}

TEST(Room19Chest, APressOnATrayPieceNeverDragsTheTray) {
    ChestRun run;
    run.movePiece(1, 160);   // the wheel into tray cell 0
    run.slideAndSettle(150);  // tray cell 0 now under piece 2: the wheel is stuck
    ASSERT_EQ(run.p().sliderPosition, 2);
    auto from = run.mark();
    run.drag(run.piece(1), -150, -160);
    EXPECT_EQ(run.p().slider->x(), 555);
    EXPECT_EQ(run.p().sliderPosition, 2);
    EXPECT_EQ(run.p().sliderItems, (Tray{1, 0, 0}));
    EXPECT_TRUE(run.soundsSince(from).empty());
}

TEST(Room19Chest, TheStageIsHeardWhileThePuzzleIsHidden) {
    ChestRun run;
    ASSERT_TRUE(run.stageListens());
    auto p = run.centreOf(run.piece(1));
    run.downAt(p.x, p.y);
    run.p().setVisible(false);
    EXPECT_TRUE(run.stageListens());
    run.moveAt(p.x, p.y + 160);
    run.upAt(p.x, p.y + 160);
    EXPECT_EQ(run.p().sliderItems, (Tray{1, 0, 0}));
    // without a drag the moves change nothing
    run.moveAt(p.x - 200, p.y + 300);
    run.upAt(p.x - 200, p.y + 300);
    EXPECT_EQ(run.p().slider->x(), 405);
    EXPECT_EQ(run.piece(1).y(), -3);
}

TEST(Room19Chest, APieceMayDropWhileTheTrayGlides) {
    ChestRun run;
    run.slide(-100);  // let go at x 305: offset 0, gliding on to 255
    ASSERT_EQ(run.p().sliderPosition, 0);
    ASSERT_GT(run.p().slider->x(), 255);
    run.movePiece(1, 160);
    EXPECT_EQ(run.p().sliderItems, (Tray{0, 1, 0}));
    run.h().seconds(0.5);
    EXPECT_EQ(run.p().slider->x(), 255);
    EXPECT_EQ(run.piece(1).x(), 150);
}

// A piece goes where its press found room, even if the tray's offset changed
// under a held piece; a cell past the tray's ends is never written.
TEST(Room19Chest, AHeldPieceGoesToTheCellCheckedAtItsPress) {
    ChestRun run;
    run.slideAndSettle(150);  // offset 2: piece 3 in row cell 4 is over tray cell 2
    auto p = run.centreOf(run.piece(3));
    run.downAt(p.x, p.y);
    run.p().sliderPosition = 0;  // row cell 4 would now be tray cell 4
    run.moveAt(p.x, p.y + 160);
    run.upAt(p.x, p.y + 160);
    EXPECT_EQ(run.p().sliderItems, (Tray{0, 0, 3}));
    EXPECT_EQ(run.p().gridItems, (Grid{0, 1, 2, 0, 0}));
    EXPECT_EQ(run.piece(3).x(), 300);
}

}  // namespace room19test
