/*
 * Tests the tablet and the box of closeup 2 and the fridge of closeup 4. Static functions for tile
 * goals and slider notches are checked by tables, and the rest is played through the stage. The
 * six sliders form a code that opens the fridge after a delay. The plant is cut with the scissors,
 * whatever state the fridge is in, and pressing it also shuts an open fridge.
 */
#include "Room20Fixture.h"

using namespace room20test;
using quorvel::rooms::room20::CloseupRoom20_2;
using quorvel::rooms::room20::CloseupRoom20_4;
using Fridge = CloseupRoom20_4::Fridge;

// Tiles 3, 11 and 14 accept both 90 and -90, while the others listed take one exact value. Tile 2
// wants 180, and -180 fails though it looks the same on screen. Numbers outside 1 to 16 are never
// at their goal.
TEST(Room20Tablet, TileGoalsCompareExactAngles) {
    struct Case {
        int tile;
        double angle;
        bool atGoal;
    } cases[] = {
        {3, 90, true},    {3, -90, true},  {11, 90, true},  {11, -90, true}, {14, 90, true},  {14, -90, true},
        {13, 90, true},   {13, -90, false}, {1, -90, true}, {1, 90, false},  {12, -90, true}, {2, 180, true},
        {2, -180, false}, {2, 0, false},   {16, 180, true}, {3, 180, false}, {0, 0, false},   {17, 180, false},
    };
    for (auto& c : cases) EXPECT_EQ(CloseupRoom20_2::tileAtGoal(c.tile, c.angle), c.atGoal) << c.tile << " " << c.angle;
}

TEST(Room20Tablet, SolvedByQuarterTurnsThenTheTilesStopAnswering) {
    Room20Run run;
    run.open(2);
    run.press(*run.c2().tablet_btn);
    ASSERT_TRUE(run.c2().tablet_puzzle->visible());
    auto& tiles = run.c2().tiles;
    bool allAtGoal = true;
    for (int i = 0; i < 16; ++i) {
        // A press turns a tile by a quarter, so a tile that started off the right angles could
        // never match its exact goal.
        EXPECT_EQ(std::fmod(tiles[i]->rotation(), 90), 0) << "tile " << i + 1 << " must start square";
        allAtGoal = allAtGoal && CloseupRoom20_2::tileAtGoal(i + 1, tiles[i]->rotation());
    }
    // With every tile at its goal from the start, the loop below would press nothing and prove
    // nothing.
    ASSERT_FALSE(allAtGoal);
    auto from = run.mark();
    int presses = 0;
    // Each tile is pressed until it reaches its goal, four times at most, as that is a full
    // circle. The presses are counted because each has to play one Buttons sound.
    for (int i = 0; i < 16; ++i)
        for (int n = 0; n < 4 && !CloseupRoom20_2::tileAtGoal(i + 1, tiles[i]->rotation()); ++n, ++presses)
            run.press(*tiles[i]);
    EXPECT_TRUE(run.c2().tabletSolved);
    EXPECT_EQ(run.playedSince(from, "Buttons"), presses);
    EXPECT_EQ(run.playedSince(from, "UISCI_FI"), 1);
    EXPECT_TRUE(run.c2().formula->visible() && run.c2().hint->visible() && run.scene().tablet_hint->visible());
    double before = tiles[0]->rotation();
    from = run.mark();
    run.press(*tiles[0]);
    EXPECT_EQ(tiles[0]->rotation(), before);
    EXPECT_EQ(run.playedSince(from, "Buttons"), 0);
}

// The first press only takes the cover off, the second gives the hose and the third must give
// nothing more.
TEST(Room20Shelf, BoxOpensThenGivesTheHoseOnce) {
    Room20Run run;
    run.open(2);
    auto from = run.mark();
    run.press(*run.c2().box_btn);
    EXPECT_EQ(run.playedSince(from, "MovePainting"), 1);
    EXPECT_FALSE(run.scene().box_cover->visible());
    EXPECT_FALSE(run.has("Room20h3"));
    run.press(*run.c2().box_btn);
    run.press(*run.c2().box_btn);
    run.settle();
    int hoses = 0;
    for (auto& it : Inventory::items) hoses += it && it->type == "Room20h3";
    EXPECT_EQ(hoses, 1);
    EXPECT_FALSE(run.c2().hose->visible());
}

// A band includes its lower edge: 119.9 goes back to notch 1 at 86, while 120 goes on to notch 2
// at 154. The snapped position need not be near the middle of its band.
TEST(Room20Fridge, SliderSnapsToTheNotchOfItsBand) {
    struct Case {
        double y;
        int notch;
        double snapped;
    } cases[] = {{86, 1, 86},   {119, 1, 86},  {119.9, 1, 86}, {120, 2, 154}, {186.9, 2, 154}, {187, 3, 220},
                 {254, 4, 288}, {320, 4, 288}, {321, 5, 353},  {385, 5, 353}, {386, 6, 420},   {420, 6, 420}};
    for (auto& c : cases) {
        EXPECT_EQ(CloseupRoom20_4::notchOf(c.y), c.notch) << c.y;
        EXPECT_EQ(CloseupRoom20_4::notchY(c.notch), c.snapped) << c.y;
    }
}

// The drag of a slider ends once, by whatever ends it first.
TEST(Room20Fridge, ADragEndsOnceByReleaseLeaveOrDeactivation) {
    // Each way of ending gets a fresh room, so the slider starts at 86 each time.
    for (int ender = 0; ender < 3; ++ender) {
        Room20Run run;
        run.open(4);
        run.press(*run.c4().fridge_btn);
        auto& s = *run.c4().sliders[0];
        auto from = run.mark();
        run.downAt(307, 86);
        run.moveAt(307, 86 + 100);
        // While held, the slider follows the pointer without snapping. At 186 it is still below
        // 187, the start of notch 3, so ending the drag puts it on 154.
        EXPECT_EQ(s.y(), 186);
        if (ender == 0) run.upAt(307, 186);
        if (ender == 1) run.h().stage().pointerLeave();
        if (ender == 2) run.h().rt().deactivate();
        EXPECT_EQ(s.y(), 154) << ender;
        run.moveAt(307, 400);
        run.upAt(307, 400);
        EXPECT_EQ(s.y(), 154) << ender;
        EXPECT_EQ(run.playedSince(from, "ButtonPlastic"), 1) << ender;
    }
}

// Drags slider i (1..6) of the fridge lock to a notch.
static void setSlider(Room20Run& run, int i, int notch) {
    auto& s = *run.c4().sliders[i - 1];
    // dragBy takes a distance, so the slider's present position is subtracted from that of the
    // notch.
    run.dragBy(s, 0, CloseupRoom20_4::notchY(notch) - s.y());
}

TEST(Room20Fridge, CodeOpensTheFridgeAndThePlantShutsItForGood) {
    Room20Run run;
    run.open(1);
    run.press(*run.c1().scissors);
    run.back();
    run.open(4);
    run.press(*run.c4().fridge_btn);
    const int code[] = {5, 6, 3, 1, 4, 5};
    auto from = run.mark();
    for (int i = 1; i <= 6; ++i) setSlider(run, i, code[i - 1]);
    EXPECT_TRUE(run.c4().lockSolved);
    EXPECT_EQ(run.playedSince(from, "Sound1"), 1);
    // The lock counts as solved at once, but the fridge opens about a second later, so it is still
    // Locked here.
    EXPECT_EQ(run.c4().fridge, Fridge::Locked);
    run.h().seconds(1.05);
    EXPECT_EQ(run.playedSince(from, "OpenCloset"), 1);
    EXPECT_EQ(run.c4().fridge, Fridge::Open);
    EXPECT_FALSE(run.c4().fridge_lock->visible());
    EXPECT_FALSE(run.c4().door_closed->visible());
    EXPECT_FALSE(run.scene().fridge_closed->visible());

    // the scissors on the plant with the bottles inside: both items at once, the door shuts 0.3 s later
    run.settle();
    run.select("Room20scissors");
    run.press(*run.c4().plant_btn);
    // The bottles leave the fridge at the press itself, before any time has passed.
    EXPECT_FALSE(run.c4().bottle1->visible());
    EXPECT_FALSE(run.scene().bottles_fridge->visible());
    run.settle();
    EXPECT_TRUE(run.has("Room20bottles") && run.has("Room20plant"));
    EXPECT_FALSE(run.has("Room20scissors"));
    // The second OpenCloset belongs to the door shutting; the first came with the opening.
    EXPECT_EQ(run.playedSince(from, "OpenCloset"), 2);
    EXPECT_TRUE(run.c4().door_closed->visible() && run.c4().door_closed2->visible());
    EXPECT_TRUE(run.scene().fridge_closed->visible());

    from = run.mark();
    // Once shut by the plant, the fridge no longer brings up its lock, and the press makes no
    // sound.
    run.press(*run.c4().fridge_btn);
    EXPECT_FALSE(run.c4().fridge_lock->visible());
    EXPECT_EQ(run.mark(), from);
}

// The plant does not depend on the lock. With no open door to shut, cutting it leaves the fridge
// Locked and plays no door sound.
TEST(Room20Fridge, ThePlantCanBeCutWithTheFridgeNeverOpened) {
    Room20Run run;
    run.open(1);
    run.press(*run.c1().scissors);
    run.back();
    run.open(4);
    auto from = run.mark();
    run.press(*run.c4().plant_btn);  // nothing selected
    EXPECT_EQ(run.mark(), from);
    run.settle();
    run.select("Room20scissors");
    run.press(*run.c4().plant_btn);
    run.settle();
    EXPECT_TRUE(run.has("Room20plant"));
    EXPECT_TRUE(run.c4().plantCut);
    EXPECT_EQ(run.c4().fridge, Fridge::Locked);
    EXPECT_EQ(run.playedSince(from, "OpenCloset"), 0);
}

TEST(Room20Fridge, ThePlantWithoutScissorsShutsAnOpenFridgeAndStaysCuttable) {
    Room20Run run;
    run.open(4);
    const int code[] = {5, 6, 3, 1, 4, 5};
    run.press(*run.c4().fridge_btn);
    for (int i = 1; i <= 6; ++i) setSlider(run, i, code[i - 1]);
    ASSERT_TRUE(run.c4().lockSolved);
    run.h().seconds(1.05);
    ASSERT_EQ(run.c4().fridge, Fridge::Open);
    // With the fridge open, this button takes the bottles rather than showing the lock.
    run.press(*run.c4().fridge_btn);  // takes the bottles
    run.settle();
    EXPECT_TRUE(run.has("Room20bottles"));
    EXPECT_FALSE(run.c4().bottlesInside);
    run.press(*run.c4().plant_btn);
    // The door shuts 0.3 seconds after the press, so the state is read only after that.
    run.h().seconds(0.35);
    EXPECT_EQ(run.c4().fridge, Fridge::Shut);
    EXPECT_TRUE(run.c4().door_closed2->visible());
    EXPECT_FALSE(run.c4().plantCut);
    Inventory::addItem("Room20scissors");
    run.settle();
    run.select("Room20scissors");
    // The fridge is already Shut here, which must not stop the scissors from cutting the plant.
    run.press(*run.c4().plant_btn);
    EXPECT_TRUE(run.c4().plantCut);
}
