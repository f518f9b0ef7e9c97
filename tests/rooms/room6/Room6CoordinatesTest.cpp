/*
 * Checks the coordinates puzzle behind the ignition, from the numbers it shows to the capture of
 * the dot and its reward. Most tests call startIgnition, which counts the plate as fitted, unlocks
 * the console, presses the ignition and the start button and waits for the circle to grow in. From
 * then on pointer input goes through the stage at points given in the puzzle's own coordinates.
 * Dragging, the ToggleColor loop and the complete flag are the state to watch: a capture sets
 * complete, and after that the circle answers to nothing.
 */
#include <cmath>

#include "Room6Fixture.h"
#include "quorvel/rooms/RewardAnimation.h"

namespace room6test {

namespace {
// Degrees turned from one reading to the next (readings wrap at 180).
double turned(double before, double after) { return std::remainder(after - before, 360); }
}  // namespace

TEST(Room6Coordinates, TheReadOutFollowsThePlace) {
    struct Case {
        double x, y;
        const char* shown;
    };
    // The rows fit 12 * (x - 120) + 1 and 8 * (y - 100) + 2010, with the fraction dropped after
    // the multiplication: 120.9 gives 11.8 and shows 11, 100.9 gives 2017.2 and shows 2017.
    // Nothing is padded with zeros.
    const Case cases[] = {
        {120, 100, "1x2010"}, {710, 420, "7081x4570"}, {120.9, 100.9, "11x2017"}, {563, 262, "5317x3306"},
    };
    for (const auto& c : cases) EXPECT_EQ(CoordinatesPuzzle::readOut(c.x, c.y), c.shown) << c.x << ", " << c.y;
}

// The art's start keeps the circle off the dot, and the dot inside the field.
TEST(Room6Coordinates, TheArtStartsOffTheDot) {
    Room6Run run;
    auto& p = run.coords();
    EXPECT_FALSE(p.complete);
    // The exact opposite of the capture rule: ten or more on one axis is enough to be off the dot.
    EXPECT_TRUE(std::abs(p.circle->x() - p.dot->x()) >= 10 || std::abs(p.circle->y() - p.dot->y()) >= 10);
    // The circle is held inside these bounds, so a dot outside them might never be reached.
    EXPECT_GE(p.dot->x(), CoordinatesPuzzle::MIN_X);
    EXPECT_LE(p.dot->x(), CoordinatesPuzzle::MAX_X);
    EXPECT_GE(p.dot->y(), CoordinatesPuzzle::MIN_Y);
    EXPECT_LE(p.dot->y(), CoordinatesPuzzle::MAX_Y);
    // A fixed text of the art and not a reading; readOut would give 1x2010 at the field's corner.
    EXPECT_EQ(p.tb->text(), "0000x0000");
    EXPECT_FALSE(p.circle->visible());
    EXPECT_FALSE(p.dot->visible());
    EXPECT_TRUE(p.btn->visible());
}

TEST(Room6Coordinates, TheCircleNeverLeavesTheField) {
    struct Case {
        double px, py;  // the pointer, in the puzzle
        double x, y;    // where the circle goes
    };
    // Each axis is held on its own: 300, 460 keeps its x and only y is cut to 420, while 95, 80 is
    // cut on both. None of the resulting places is within ten of the dot on both axes, so no
    // capture ends the run early.
    const Case cases[] = {
        {300, 200, 300, 200}, {95, 80, 120, 100},   {760, 470, 710, 420},
        {300, 460, 300, 420}, {70, 300, 120, 300}, {740, 20, 710, 100},
    };
    Room6Run run;
    run.startIgnition();
    auto& p = run.coords();
    // the puzzle hears moves only where it is drawn: all over where the circle may go
    for (double x = CoordinatesPuzzle::MIN_X; x <= CoordinatesPuzzle::MAX_X; x += 59)
        for (double y = CoordinatesPuzzle::MIN_Y; y <= CoordinatesPuzzle::MAX_Y; y += 32) {
            auto g = run.inField(x, y);
            EXPECT_TRUE(p.contains(run.h().stage().hitTest(g.x, g.y))) << x << ", " << y;
        }
    for (const auto& c : cases) {
        run.moveInField(c.px, c.py);
        // The point goes to the stage and back through the puzzle's scale of 1.01, so an exact
        // comparison could fail on rounding.
        EXPECT_NEAR(p.circle->x(), c.x, 1e-6) << c.px << ", " << c.py;
        EXPECT_NEAR(p.circle->y(), c.y, 1e-6) << c.px << ", " << c.py;
        EXPECT_EQ(p.tb->text(), CoordinatesPuzzle::readOut(p.circle->x(), p.circle->y()));
    }
    // a move where the puzzle is not drawn goes unheard
    run.moveInField(400, 560);
    // Still where the last row of the table left it.
    EXPECT_NEAR(p.circle->x(), 710, 1e-6);
    EXPECT_NEAR(p.circle->y(), 100, 1e-6);
}

TEST(Room6Coordinates, OnlyLessThanTenOnBothAxesCaptures) {
    struct Case {
        double dx, dy;
        bool captured;
    };
    // The limit is strict and both axes must meet it: 9.9 with 9.9 captures, 9.9 with -10 does
    // not.
    const Case cases[] = {
        {10, 0, false}, {0, 10, false}, {-10, 0, false}, {0, -10, false}, {9.9, 9.9, true}, {-9.9, -9.9, true},
        {9.9, -10, false}, {0, 0, true},
    };
    for (const auto& c : cases) {
        // Needs a new room for each row, since a capture is final and would spoil the rows after
        // it.
        Room6Run run;
        run.startIgnition();
        auto& p = run.coords();
        // The circle is placed directly and not by the pointer, which keeps coordinate rounding
        // away from the limit of ten.
        p.circle->setPosition(p.dot->x() + c.dx, p.dot->y() + c.dy);
        p.updatePosition();
        EXPECT_EQ(p.complete, c.captured) << c.dx << ", " << c.dy;
        EXPECT_EQ(p.dot->visible(), c.captured) << c.dx << ", " << c.dy;
    }
}

TEST(Room6Coordinates, TheStartButtonGrowsTheCircleInAndStartsItOnce) {
    Room6Run run;
    run.c4().plateInstalled = true;
    run.unlockConsole();
    run.press(*run.c1().ignitionBtn);
    auto& p = run.coords();
    double startX = p.circle->x();
    // nothing hears the pointer before the start
    run.moveInField(300, 200);
    run.h().frames(3);
    EXPECT_EQ(p.circle->x(), startX);
    EXPECT_EQ(p.circle->rotation(), 0);

    auto from = run.mark();
    run.press(*p.btn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Buttons"});
    EXPECT_FALSE(p.btn->visible());
    EXPECT_FALSE(p.circle->visible());  // from the first step on
    run.h().frames(1);
    EXPECT_TRUE(p.circle->visible());
    EXPECT_GT(p.tweenProg, 0);
    EXPECT_LT(p.tweenProg, 1);
    // One progress value drives scale and opacity together, so all three must agree in the middle
    // of the tween.
    EXPECT_DOUBLE_EQ(p.circle->scaleX(), p.tweenProg);
    EXPECT_DOUBLE_EQ(p.circle->scaleY(), p.tweenProg);
    EXPECT_DOUBLE_EQ(p.circle->alpha(), p.tweenProg);
    run.h().seconds(0.8);
    EXPECT_EQ(p.tweenProg, 1);
    EXPECT_EQ(p.circle->scaleX(), 1);
    // two degrees a frame, and only once however many steps the grow-in had
    double r = p.circle->rotation();
    run.h().frames(10);
    // A spin started twice would turn 40 degrees in these ten frames.
    EXPECT_NEAR(turned(r, p.circle->rotation()), 20, 1e-9);
    // the button is spent
    from = run.mark();
    run.press(*p.btn);
    EXPECT_TRUE(run.soundsSince(from).empty());
}

// Until the first release over the puzzle the circle follows the pointer unpressed.
TEST(Room6Coordinates, MovesCarryTheCircleBeforeAnyPress) {
    Room6Run run;
    run.startIgnition();
    auto& p = run.coords();
    EXPECT_TRUE(p.dragging);
    auto from = run.mark();
    run.moveInField(400, 300);
    EXPECT_NEAR(p.circle->x(), 400, 1e-6);
    EXPECT_NEAR(p.circle->y(), 300, 1e-6);
    // Dragging alone is silent; the loop starts with a press on the circle.
    EXPECT_EQ(run.playedSince(from, "ToggleColor"), 0);
    run.upInField(400, 300);
    EXPECT_FALSE(p.dragging);
    run.moveInField(500, 200);
    // The release was heard, so the later move to 500, 200 leaves the circle behind.
    EXPECT_NEAR(p.circle->x(), 400, 1e-6);
    // a press on the circle takes it along again
    run.downOnCircle();
    EXPECT_TRUE(p.dragging);
    run.moveInField(500, 200);
    EXPECT_NEAR(p.circle->x(), 500, 1e-6);
}

TEST(Room6Coordinates, AReleaseOffThePuzzleLeavesOneLoopThatTheNextReleaseStops) {
    Room6Run run;
    run.startIgnition();
    auto& p = run.coords();
    auto from = run.mark();
    run.downOnCircle();
    EXPECT_EQ(run.playedSince(from, "ToggleColor"), 1);
    run.upOffThePuzzle();
    // The puzzle missed the release, so both the drag and the loop go on until a release over it.
    EXPECT_TRUE(p.dragging);
    EXPECT_TRUE(run.toggleSounding());
    // a second press while it sounds starts no second loop
    run.downOnCircle();
    run.upOffThePuzzle();
    EXPECT_EQ(run.playedSince(from, "ToggleColor"), 1);
    run.moveInField(300, 300);
    EXPECT_NEAR(p.circle->x(), 300, 1e-6);
    run.upInField(300, 300);
    EXPECT_FALSE(p.dragging);
    EXPECT_FALSE(run.toggleSounding());
    // once stopped, the next press starts it again
    run.downOnCircle();
    EXPECT_EQ(run.playedSince(from, "ToggleColor"), 2);
    EXPECT_TRUE(run.toggleSounding());
}

TEST(Room6Coordinates, TheDotStartsTheCarOpensTheDoorAndHandsOverTheCar) {
    struct Case {
        // Items in the inventory before the capture. The car takes the next free slot, so two held
        // items put it in slot 2.
        std::vector<std::string> held;
        int slot, specialY;
    };
    const Case cases[] = {
        {{}, 0, 48},
        {{"ItemToolRoom6", "ItemPlateRoom6"}, 2, 229},
    };
    for (const auto& c : cases) {
        Room6Run run;
        run.startIgnition();
        for (auto& t : c.held) run.give(t);
        auto& p = run.coords();
        run.downOnCircle();
        auto from = run.mark();
        // Five off on each axis is within reach, and the circle then jumps the rest of the way to
        // the dot.
        run.moveInField(p.dot->x() + 5, p.dot->y() - 5);
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"CarStart", "succ", "Collect"}));
        // The capture itself has to stop the loop, because no release is sent here.
        EXPECT_FALSE(run.toggleSounding());
        EXPECT_TRUE(p.complete);
        // The drag flag stays set after a capture, so code that asks whether the circle can move
        // must look at complete as well.
        EXPECT_TRUE(p.dragging);
        EXPECT_EQ(p.speed, 1);
        EXPECT_EQ(std::make_pair(p.circle->x(), p.circle->y()), std::make_pair(p.dot->x(), p.dot->y()));
        EXPECT_TRUE(p.dot->visible());
        EXPECT_EQ(p.tb->text(), "5317x3306");
        EXPECT_FALSE(run.scene().door_closed->visible());
        EXPECT_FALSE(run.c3().door->visible());
        ASSERT_TRUE(Inventory::items[c.slot]);
        EXPECT_EQ(Inventory::items[c.slot]->type, "objRoom6");
        run.expectFrozenAt(c.specialY);
        run.expectRewardGrows(*p.animation, *p.room6Target);
        run.h().seconds(4.2);
        EXPECT_FALSE(p.animation->visible());
        EXPECT_FALSE(p.reward()->running());
    }
}

TEST(Room6Coordinates, OnTheDotItSpinsSlowerAndHearsNothing) {
    Room6Run run;
    run.startIgnition();
    auto& p = run.coords();
    run.moveInField(p.dot->x(), p.dot->y());
    ASSERT_TRUE(p.complete);
    auto from = run.mark();
    // Two rounds of press and move with a release between them, so that neither a held nor a fresh
    // drag can pull the circle off the dot.
    run.downOnCircle();
    run.moveInField(200, 200);
    run.upInField(200, 200);
    run.downOnCircle();
    run.moveInField(600, 400);
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_EQ(std::make_pair(p.circle->x(), p.circle->y()), std::make_pair(p.dot->x(), p.dot->y()));
    EXPECT_EQ(p.tb->text(), "5317x3306");
    // a degree a frame, with the console closed too
    run.back();
    // The spin must not depend on the puzzle being on display, hence the check that closeup 1 is
    // really gone.
    ASSERT_EQ(run.c1().parent(), nullptr);
    double r = p.circle->rotation();
    run.h().frames(10);
    EXPECT_NEAR(turned(r, p.circle->rotation()), 10, 1e-9);
}

}  // namespace room6test
