/*
 * Works the pin lock through its stages: the sprocket goes into the socket, the bar is dragged by
 * that socket past a catch, and only then does the wheel take presses. Each move over the held
 * wheel either raises the pin that counter points at or adds whole wrong degrees to tolerance1
 * (clockwise) or tolerance2 (anticlockwise, negative). Sixty wrong degrees drop every pin and set
 * counter back to 1, while one more step after the tenth pin solves the lock. Cases about the
 * wheel start from PinLockRun, which has the bar locked already.
 */
#include <cmath>

#include "Room17Fixture.h"

namespace room17test {

using Lock = r17::SafePuzzle;

namespace {

// The wheel's turn since `before`, brought into -180..180.
double turnedSince(Room17Run& run, double before) {
    // The rotation can jump at the half turn: from 175 to -175 the raw difference is -350, which
    // becomes 10. This holds only for turns shorter than 180 degrees.
    double d = run.pinLock().wheel->rotation() - before;
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

struct PinLockRun : Room17Run {
    PinLockRun() {
        reachPinLock();
        lockBar();
    }
    Lock& lock() { return pinLock(); }
};

}  // namespace

TEST(Room17PinLock, TheSocketWantsTheSprocket) {
    // The empty string stands for nothing held, the key for a wrong item; neither may do more than
    // the other.
    for (const char* held : {"", "room17Key"}) {
        Room17Run run;
        run.reachPinLock();
        auto& lock = run.pinLock();
        if (*held) {
            run.give(held);
            run.select(held);
        }
        auto from = run.mark();
        run.press(*lock.sprocket_btn);
        // 200 is well past the catch, so the bar staying open shows that an empty socket can't be
        // dragged at all.
        run.dragBy(*lock.sprocket_btn, 200, 0);
        EXPECT_TRUE(run.soundsSince(from).empty()) << held;
        EXPECT_FALSE(lock.sprocket->visible()) << held;
        EXPECT_EQ(lock.lock->x(), Lock::BAR_OPEN) << held;
        EXPECT_FALSE(lock.sprocketIn());
    }

    Room17Run run;
    run.reachPinLock();
    auto& lock = run.pinLock();
    run.give("room17Sprocket");
    run.select("room17Sprocket");
    auto from = run.mark();
    run.press(*lock.sprocket_btn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"HeavySlide"});
    EXPECT_TRUE(lock.sprocket->visible());
    // The socket uses the sprocket up. Putting it in moves nothing yet; the bar needs a drag of
    // its own.
    EXPECT_TRUE(run.items().empty());
    EXPECT_EQ(lock.lock->x(), Lock::BAR_OPEN);
}

TEST(Room17PinLock, TheBarLocksOnlyWhenLetGoPastTheCatch) {
    struct Case {
        double drag;  // from the open end
        bool locks;
    };
    // The catch lies between 132 and 133 from the open end. A drag of 600 overshoots, yet the bar
    // still has to come to rest exactly at BAR_LOCKED.
    const Case cases[] = {{132, false}, {133, true}, {40, false}, {600, true}};
    for (const auto& c : cases) {
        Room17Run run;
        run.reachPinLock();
        auto& lock = run.pinLock();
        run.insertSprocket();
        auto from = run.mark();
        run.dragBy(*lock.sprocket_btn, c.drag, 0);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"ArrowHit"}) << c.drag;
        EXPECT_EQ(lock.lock->x(), c.locks ? Lock::BAR_LOCKED : Lock::BAR_OPEN) << c.drag;
        EXPECT_EQ(lock.lock->y(), 275);
        EXPECT_EQ(lock.barLocked(), c.locks) << c.drag;
        // The button goes away with the lock, so a locked bar can't be dragged open again.
        EXPECT_EQ(lock.sprocket_btn->visible(), !c.locks) << c.drag;
        // the wheel takes presses once the bar is home
        from = run.mark();
        run.grabWheel();
        run.releaseWheel();
        // One click for the grab and one for the release; with the bar open the wheel stays
        // silent.
        EXPECT_EQ(run.playedSince(from, "UICLICK"), c.locks ? 2 : 0) << c.drag;
        if (!c.locks) {
            run.dragBy(*lock.sprocket_btn, 200, 0);
            EXPECT_TRUE(lock.barLocked()) << "a second try " << c.drag;
        }
    }
}

TEST(Room17PinLock, TheBarMovesOnlyByItsSocket) {
    Room17Run run;
    run.reachPinLock();
    auto& lock = run.pinLock();
    run.insertSprocket();
    // the bar's far end, clear of the socket
    run.downAt(lock.lock->x() + 260, lock.lock->y() + 20);
    // A move of 200 would carry the bar past its catch if this press had taken hold of it.
    run.moveAt(lock.lock->x() + 460, lock.lock->y() + 20);
    run.upAt(lock.lock->x() + 460, lock.lock->y() + 20);
    EXPECT_EQ(lock.lock->x(), Lock::BAR_OPEN);
}

TEST(Room17PinLock, ATurnStepRaisesTheRightPinOrCountsWholeWrongDegrees) {
    struct Case {
        const char* what;
        double step;
        bool rises;
    };
    // pin 1 wants clockwise
    const Case cases[] = {
        {"clockwise", 10, true},
        {"a tiny clockwise step", 0.5, true},
        {"anticlockwise", -10, false},
        {"a wrong step under a degree", -0.9, false},
    };
    for (const auto& c : cases) {
        PinLockRun run;
        auto& lock = run.lock();
        run.grabWheel();
        double before = lock.wheel->rotation();
        run.wheelStep(c.step);
        double d = turnedSince(run, before);
        ASSERT_EQ(d > 0, c.step > 0) << c.what;
        auto& pin = *lock.pins[0];
        // The expected height comes from the turn the wheel really made, not from the step asked
        // for. A pin rises a fifth of the degrees, so 10 degrees take 2 off its y.
        EXPECT_DOUBLE_EQ(pin.y(), c.rises ? Lock::PIN_DOWN - d / 5 : Lock::PIN_DOWN) << c.what;
        EXPECT_EQ(lock.tolerance1, 0) << c.what;
        // The cast cuts toward zero: -10 counts as -10, but -0.9 counts as 0.
        EXPECT_EQ(lock.tolerance2, c.rises ? 0 : int(d)) << c.what;
        EXPECT_EQ(lock.counter, 1) << c.what;
        for (int k = 2; k <= Lock::PINS; ++k) EXPECT_EQ(lock.pins[k - 1]->y(), Lock::PIN_DOWN) << c.what;
    }
}

TEST(Room17PinLock, TheWheelHearsOnlyMovesOverItself) {
    PinLockRun run;
    auto& lock = run.lock();
    run.grabWheel();
    double before = lock.wheel->rotation();
    auto p = run.onWheel(100, 200);  // off the wheel
    run.moveAt(p.x, p.y);
    EXPECT_EQ(lock.wheel->rotation(), before);
    EXPECT_EQ(lock.pins[0]->y(), Lock::PIN_DOWN);
    // The press outlives the trip off the wheel, so a move back over it turns it without a new
    // grab.
    run.wheelStep(10);
    EXPECT_NE(lock.wheel->rotation(), before);
}

TEST(Room17PinLock, ASlowWrongTurnNeverDropsThePins) {
    PinLockRun run;
    auto& lock = run.lock();
    run.grabWheel();
    auto from = run.mark();
    // 300 steps of -0.9 make 270 degrees, far beyond the limit of sixty, but each step is cut to 0
    // before it is added.
    for (int n = 0; n < 300; ++n) run.wheelStep(-0.9);
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_EQ(lock.tolerance2, 0);
    EXPECT_TRUE(lock.turning());
}

TEST(Room17PinLock, SixtyWrongDegreesDropEveryPinAndRestTheWheel) {
    PinLockRun run;
    auto& lock = run.lock();
    run.raisePins(2);  // pins 1 and 2 up; pin 3 wants anticlockwise
    ASSERT_EQ(lock.counter, 3);
    double pin3 = lock.pins[2]->y();
    int whole = 0;
    // Three steps of 17 give at most 51 whole degrees, still under sixty. The fourth passes the
    // limit even if every step is cut to 16, since that makes 64.
    for (int n = 0; n < 3; ++n) {
        double before = lock.wheel->rotation();
        run.wheelStep(17);
        whole += int(turnedSince(run, before));
    }
    EXPECT_EQ(lock.tolerance1, whole) << "whole degrees of each step";
    EXPECT_EQ(lock.pins[2]->y(), pin3);
    double angle = lock.wheel->rotation();
    auto from = run.mark();
    run.wheelStep(17);
    // The drop ends the hold by itself: the wheel's click comes first, then the pins fall.
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"UICLICK", "ArrowHit"}));
    EXPECT_FALSE(lock.turning());
    EXPECT_EQ(lock.counter, 1);
    EXPECT_EQ(lock.tolerance1, 0);
    EXPECT_EQ(lock.tolerance2, 0);
    for (auto& pin : lock.pins) EXPECT_EQ(pin->y(), Lock::PIN_DOWN) << pin->name();
    // The step that passes the limit still turns the wheel before the pins fall.
    EXPECT_NE(lock.wheel->rotation(), angle);
    EXPECT_TRUE(lock.barLocked());

    // moves and the release of that press no longer count
    angle = lock.wheel->rotation();
    run.wheelStep(17);
    run.releaseWheel();
    EXPECT_EQ(lock.wheel->rotation(), angle);
    // the wheel rests for half a second
    from = run.mark();
    // 0.4 seconds is inside the rest, so this grab is ignored; 0.2 more passes the half second and
    // the next one counts.
    run.h().seconds(0.4);
    run.grabWheel();
    run.releaseWheel();
    EXPECT_TRUE(run.soundsSince(from).empty());
    run.h().seconds(0.2);
    run.grabWheel();
    run.wheelStep(10);
    EXPECT_LT(lock.pins[0]->y(), Lock::PIN_DOWN);
}

// Only a right step of the same sense forgives wrong turning.
TEST(Room17PinLock, WrongTurningIsCarriedPastPinsOfTheOtherSense) {
    PinLockRun run;
    auto& lock = run.lock();
    run.raisePins(4);  // pin 5 wants anticlockwise, and so do pins 6 and 7
    ASSERT_EQ(lock.counter, 5);
    run.wheelStep(17);
    run.wheelStep(17);
    int wrong = lock.tolerance1;
    // Two steps of 17 come to 34, or 32 if both are cut to 16.
    EXPECT_GE(wrong, 32);
    run.raisePins(5);  // right anticlockwise steps up to pin 6
    ASSERT_EQ(lock.counter, 6);
    // Right anticlockwise steps leave the clockwise total alone, so about 34 goes along to pin 6.
    EXPECT_EQ(lock.tolerance1, wrong);
    // The carried 34 grows to about 51 here and to 68 with the next step, which drops the pins.
    // Without the carry, these two steps would stay under sixty.
    run.wheelStep(17);
    EXPECT_EQ(lock.counter, 6);
    run.wheelStep(17);
    EXPECT_EQ(lock.counter, 1);
}

TEST(Room17PinLock, TheStepAfterTheTenthPinSolvesIt) {
    PinLockRun run;
    auto& lock = run.lock();
    run.raisePins(10);
    ASSERT_EQ(lock.counter, 11);
    // Smaller y is higher, and a pin's last step may carry it past PIN_UP, hence "at most" and not
    // "equal".
    for (auto& pin : lock.pins) EXPECT_LE(pin->y(), Lock::PIN_UP) << pin->name();
    EXPECT_FALSE(lock.solved());
    // even after a let go and a new press
    auto from = run.mark();
    run.releaseWheel();
    run.h().seconds(1);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"UICLICK"});
    run.grabWheel();
    from = run.mark();
    run.wheelStep(-5);  // either way
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"LeverPulled"});
    EXPECT_TRUE(lock.solved());
    EXPECT_FALSE(lock.turning());
    // inert at once: no release sound, no steps, no presses
    double angle = lock.wheel->rotation();
    from = run.mark();
    run.wheelStep(10);
    run.releaseWheel();
    run.grabWheel();
    run.releaseWheel();
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_EQ(lock.wheel->rotation(), angle);

    // Solving only starts a pause of half a second; the small door and the lock view go together
    // when it ends.
    EXPECT_TRUE(run.c3().door_small->visible());
    run.h().seconds(0.55);
    EXPECT_FALSE(lock.visible());
    EXPECT_FALSE(run.c3().door_small->visible());
}

}  // namespace room17test
