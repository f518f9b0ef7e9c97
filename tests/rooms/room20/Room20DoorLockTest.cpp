/*
 * Checks the door lock of room 20, from its two pure rules up to a full opening by pointer. Three
 * dials have to be settled first, which frees two sliders, and these must pass their marks before
 * the open button works. The tests share no state: the pointer tests each open closeup 1 and its
 * lock anew.
 */
#include "Room20Driver.h"

using namespace room20test;
using quorvel::rooms::room20::UnlockPuzzle;

// The limits themselves are outside: 87 and 93 fail where 87.1 and 92.9 pass, and the same holds
// for the negative side.
TEST(Room20DoorLock, IndicatorWindowsAreOpenAroundNinetyEitherWay) {
    struct Case {
        double angle;
        bool in;
    } cases[] = {{90, true},   {-90, true},  {87, false},  {93, false},  {-87, false}, {-93, false},
                 {87.1, true}, {92.9, true}, {-92.9, true}, {0, false},   {180, false}, {-180, false}};
    for (auto& c : cases) EXPECT_EQ(UnlockPuzzle::indicatorInWindow(c.angle), c.in) << c.angle;
}

// Slider 1 must be above 130, slider 2 at 368 or lower down the screen, and both at once. The last
// row is where they start.
TEST(Room20DoorLock, SlidersMustPassTheirMarks) {
    struct Case {
        double y1, y2;
        bool open;
    } cases[] = {{129, 368, true}, {130, 368, false}, {129, 367, false}, {116, 374, true}, {191, 304, false}};
    for (auto& c : cases) EXPECT_EQ(UnlockPuzzle::slidersInPlace(c.y1, c.y2), c.open) << c.y1 << " " << c.y2;
}

TEST(Room20DoorLock, ADialTurnsWithItsIndicatorOnlyWhileThePointerIsOverIt) {
    Room20Run run;
    run.open(1);
    run.press(*run.c1().unlock_btn);
    auto& lock = *run.c1().unlockPzl;
    auto& b1 = *lock.b[0];
    double cx = b1.x(), cy = b1.y(), start = b1.rotation(), offset = lock.c[0]->rotation() - start;
    auto from = run.mark();
    run.downAt(cx, cy + 60);
    EXPECT_EQ(run.playedSince(from, "UICLICK"), 1);
    run.moveAt(cx, cy + 60);
    double turned = b1.rotation();
    // A point straight below the centre is at 90 degrees, and each move covers a fifth of the way
    // there: from 0 it would go to 18, then to 32.4. The press alone turns nothing.
    EXPECT_NEAR(turned, start + 0.2 * (90 - start), 1e-9);
    EXPECT_NEAR(lock.c[0]->rotation(), turned + offset, 1e-9);
    run.moveAt(cx + 150, cy + 150);  // off the dial: the turn goes on but the dial hears nothing
    run.moveAt(cx + 150, cy + 151);
    EXPECT_EQ(b1.rotation(), turned);
    run.moveAt(cx, cy + 60);
    EXPECT_GT(b1.rotation(), turned);
    // Let go away from the dial, yet the release must still click and end the turn.
    run.upAt(cx + 150, cy + 150);
    EXPECT_EQ(run.playedSince(from, "UICLICK"), 2);
    EXPECT_EQ(lock.b[1]->rotation(), lock.c[1]->rotation());
    double after = b1.rotation();
    run.moveAt(cx, cy + 60);  // released: no more turning
    EXPECT_EQ(b1.rotation(), after);
}

TEST(Room20DoorLock, SlidersWaitForTheDialsThenEveryReleaseClicksUntilTheDoorOpens) {
    Room20Run run;
    run.open(1);
    run.press(*run.c1().unlock_btn);
    auto& lock = *run.c1().unlockPzl;
    // before the dials: the covers take the presses and the open button is dead
    run.dragBy(*lock.slider1, 0, -80);
    EXPECT_EQ(lock.slider1->y(), 191);
    run.press(*lock.open_btn);
    EXPECT_FALSE(run.c1().doorOpen);

    auto from = run.mark();
    for (int i = 1; i <= 3; ++i) settleLockDial(run, i);
    EXPECT_TRUE(lock.dialsSolved);
    // One hit for the whole set, not one for each dial.
    EXPECT_EQ(run.playedSince(from, "ArrowHit"), 1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(lock.b[i]->visible() || lock.c[i]->visible());
    EXPECT_FALSE(lock.s1->visible() || lock.s2->visible());

    // From 191 and 304 these drags give 129, which is enough, and 366, which is 2 short.
    run.dragBy(*lock.slider1, 0, -62);  // to y 129
    run.dragBy(*lock.slider2, 0, 62);   // to y 366
    EXPECT_EQ(lock.slider1->y(), 129);
    EXPECT_EQ(lock.slider2->y(), 366);
    from = run.mark();
    run.press(*lock.open_btn);
    EXPECT_FALSE(run.c1().doorOpen);
    run.h().down(5, 5);  // anywhere
    run.h().up(5, 5);
    // One click for the release on the open button and one for the release in the corner, though
    // neither did anything to the door.
    EXPECT_EQ(run.playedSince(from, "UICLICK"), 2);
    run.dragBy(*lock.slider2, 0, 2);
    run.press(*lock.open_btn);
    EXPECT_TRUE(run.c1().doorOpen);
    EXPECT_FALSE(lock.visible());
    EXPECT_FALSE(run.scene().door_locked->visible());
    // After the opening, the same release in the corner must be silent.
    from = run.mark();
    run.h().down(5, 5);
    run.h().up(5, 5);
    EXPECT_EQ(run.playedSince(from, "UICLICK"), 0);
}
