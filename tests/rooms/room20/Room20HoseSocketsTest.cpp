/*
 * Tests the hose sockets of the bench in closeup 3 by pressing them through the stage. A press on
 * a socket selects, deselects or moves a hose, unless the box hose or the magnifier is the
 * selected item, which then decides what the press does. The hoses are shown in the puzzle, the
 * closeup and the room scene, so the tests compare the three. Having the hoses on sockets 3 to 7
 * solves the puzzle and sets chemicalsConnected on the scene.
 */
#include "Room20Fixture.h"

using namespace room20test;

// Opens closeup 3 and its socket view before each test. The member run must stay declared before
// chem, because chem is bound through it.
struct HoseSockets : ::testing::Test {
    Room20Run run;
    quorvel::rooms::room20::ChemicalPuzzle& chem = *run.c3().chemPzl;
    void SetUp() override {
        run.open(3);
        run.press(*run.c3().bottles_btn);
        ASSERT_TRUE(chem.visible());
    }
    void socket(int k) { run.press(*chem.bb[k - 1]); }
    // Frame 2 marks the selected hose and frame 1 a hose that is not selected.
    int frame(int k) { return chem.h[k - 1]->currentFrame(); }
    // The hose of socket k is shown (or not) alike in the three views.
    void expectHose(int k, bool shown) {
        EXPECT_EQ(chem.holdsHose(k), shown) << k;
        EXPECT_EQ(run.c3().h(k).visible(), shown) << k;
        EXPECT_EQ(run.scene().h(k).visible(), shown) << k;
    }
};

TEST_F(HoseSockets, TheBoxHoseAddsTwoHosesAtTheLowestEmptySocketsAndKeepsTheSelection) {
    socket(8);
    ASSERT_EQ(frame(8), 2);
    Inventory::addItem("Room20h3");
    run.settle();
    run.select("Room20h3");
    auto from = run.mark();
    socket(9);  // a socket with a hose: still the box hose
    EXPECT_EQ(run.playedSince(from, "Insert"), 1);
    EXPECT_FALSE(run.has("Room20h3"));
    EXPECT_EQ(chem.counter, 2);
    // Sockets 8 to 10 were filled from the start, so the two new hoses land on 1 and 2, although
    // socket 9 was the one pressed.
    for (int k = 1; k <= 10; ++k) expectHose(k, k <= 2 || k >= 8);
    EXPECT_EQ(frame(8), 2);
    EXPECT_EQ(chem.lastSocket, "bb8");
}

TEST_F(HoseSockets, SelectDeselectAndMove) {
    auto from = run.mark();
    socket(3);  // empty, nothing selected
    EXPECT_EQ(run.mark(), from);
    socket(8);
    socket(9);  // another hose: it takes the selection
    EXPECT_EQ(frame(8), 1);
    EXPECT_EQ(frame(9), 2);
    socket(9);  // again: deselected
    EXPECT_EQ(frame(9), 1);
    socket(9);
    socket(3);  // moves hose 9 to socket 3
    expectHose(9, false);
    expectHose(3, true);
    EXPECT_EQ(frame(3), 1);
    // The five clicks are select 8, select 9, deselect 9, select 9 again and the move to 3. The
    // first press on empty socket 3 made no sound.
    EXPECT_EQ(run.playedSince(from, "Click"), 5);
    socket(8);
    socket(10);  // onto a socket that holds a hose: selects that one instead
    expectHose(8, true);
    EXPECT_EQ(frame(8), 1);
    EXPECT_EQ(frame(10), 2);
    EXPECT_FALSE(chem.solved);
}

TEST_F(HoseSockets, TheMagnifierShowsOneMarkAndLeavesTheSelectionAlone) {
    run.press(*run.c3().magnifier_btn);  // the closeup's own button lies under the overlay
    EXPECT_FALSE(run.has("Room20magnifier"));
    run.c3().chemPzl->setVisible(false);
    run.press(*run.c3().magnifier_btn);
    run.settle();
    ASSERT_TRUE(run.has("Room20magnifier"));
    chem.setVisible(true);
    socket(8);
    run.select("Room20magnifier");
    auto from = run.mark();
    socket(4);
    socket(6);
    EXPECT_EQ(run.playedSince(from, "Film"), 2);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(chem.m[k - 1]->visible(), k == 6) << k;
    EXPECT_EQ(frame(8), 2);
    EXPECT_EQ(chem.lastSocket, "bb8");
    run.h().frames(1);
    // The mark stays through a frame while the magnifier is selected; the frame after the
    // deselection takes it away.
    EXPECT_TRUE(chem.m[5]->visible());
    run.press(*run.item("Room20magnifier"));  // deselect
    run.h().frames(1);
    EXPECT_FALSE(chem.m[5]->visible());
}

TEST_F(HoseSockets, FiveHosesOnSocketsThreeToSevenConnectTheChemicals) {
    Inventory::addItem("Room20h3");
    run.settle();
    run.select("Room20h3");
    socket(3);
    // The box hose has just filled sockets 1 and 2, so five hoses now sit on 1, 2, 8, 9 and 10.
    // Four moves leave only socket 7 empty, which shows that four right sockets are not enough.
    for (auto [from, to] : {std::pair{1, 3}, {2, 4}, {8, 5}, {9, 6}}) {
        socket(from);
        socket(to);
    }
    EXPECT_FALSE(run.scene().chemicalsConnected);
    auto before = run.mark();
    socket(10);
    socket(7);
    EXPECT_TRUE(chem.solved);
    EXPECT_TRUE(run.scene().chemicalsConnected);
    EXPECT_EQ(run.playedSince(before, "Water"), 1);
    for (int k = 1; k <= 10; ++k) expectHose(k, k >= 3 && k <= 7);
    before = run.mark();
    socket(5);  // dead now
    EXPECT_EQ(frame(5), 1);
    EXPECT_EQ(run.mark(), before);
}

TEST_F(HoseSockets, TheFridgeBottlesHangOnlyWhenSelected) {
    auto from = run.mark();
    run.press(*chem.bottles_btn);
    EXPECT_EQ(run.mark(), from);
    Inventory::addItem("Room20bottles");
    run.settle();
    run.select("Room20bottles");
    run.press(*chem.bottles_btn);
    EXPECT_EQ(run.playedSince(from, "Insert"), 1);
    EXPECT_FALSE(chem.bottles_btn->visible());
    EXPECT_TRUE(chem.bottle1->visible() && chem.bottle2->visible());
    EXPECT_TRUE(run.c3().bottle1->visible() && run.c3().bottle2->visible());
    EXPECT_TRUE(run.scene().bottles_hanging->visible());
    EXPECT_FALSE(run.has("Room20bottles"));
}
