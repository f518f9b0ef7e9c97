/*
 * Drives the ball lock of the safe at two levels. The first two tests call the pure geometry
 * functions, snap and turned, with plain points; the others tap the lock through a running room
 * and advance its clock by hand. A tap on a centre sets the point to turn about, a tap on a turn
 * button moves the balls of that ring, and once the turn has run its time the lock accepts another
 * or reports itself complete. Ball positions are compared exactly, because a turned ball ends on
 * one of the lock's listed places.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "Room18Fixture.h"
#include "runtime/Stage.h"

namespace room18test {

namespace {
using Lock = r18::SafePuzzle;
using runtime::Point;

// The ball lock open in closeup 3.
struct LockRun : Room18Run {
    LockRun() {
        open(3);
        press(*c3().safe_btn);
    }
    Lock& lock() { return safe(); }
    // Copies the coordinates in ball order, so a snapshot taken before a turn stays unchanged and
    // can be compared index by index afterwards.
    std::vector<Point> places() {
        std::vector<Point> v;
        for (auto& b : lock().balls) v.push_back({b->x(), b->y()});
        return v;
    }
    // k counts from 1, as the selector's frames do, while the centres are stored from 0.
    void chooseCentre(int k) { tap(*lock().centres[k - 1]); }
    void turn(bool right) { tap(right ? *lock().btnRight : *lock().btnLeft); }
};
}  // namespace

TEST(Room18SafeLock, TheSnapKeepsTheStrictlyNearestPlaceWithinReach) {
    const std::vector<Point> places = {{0, 0}, {100, 0}, {0, 100}};
    struct Case {
        Point p;
        std::optional<int> place;
    };
    // The answer is an index into places. For {60, 40} the squared distances are 5200, 3200 and
    // 7200, so place 1 wins; {0, 399.9} is 299.9 from place 2 and still caught, while {0, 400} is
    // exactly 300 away and is not.
    const Case cases[] = {
        {{40, 0}, 0},      {{60, 0}, 1},       {{50, 0}, 0},          // equally near: the lower number
        {{60, 40}, 1},     {{0, 399.9}, 2},    {{0, 400}, std::nullopt},  // reach 300, strictly
        {{-300, 0}, std::nullopt}, {{-299, 0}, 0},
    };
    for (auto c : cases) EXPECT_EQ(Lock::snap(places, c.p), c.place) << c.p.x << ", " << c.p.y;
    // With no places there is nothing to snap to, and the result is empty rather than an index.
    EXPECT_EQ(Lock::snap({}, {0, 0}), std::nullopt);
}

TEST(Room18SafeLock, ARingHoldsTheBallsBetween55And180FromItsCentre) {
    struct Case {
        Point ball;
        bool turns;
    };
    // Both limits are exclusive: exactly 55 and exactly 180 stay put. {-150, 100} lies about 180.3
    // from the centre, so the distance counts and not the separate coordinates.
    const Case cases[] = {{{0, 0}, false},    {{55, 0}, false}, {{55.01, 0}, true},
                          {{0, -179.9}, true}, {{180, 0}, false}, {{-150, 100}, false}};
    for (auto c : cases)
        EXPECT_EQ(Lock::turned({0, 0}, c.ball, Lock::STEP).has_value(), c.turns) << c.ball.x << ", " << c.ball.y;

    // a positive step turns clockwise on the screen, y pointing down
    auto right = Lock::turned({10, 10}, {110, 10}, Lock::STEP);
    // One step is 60 degrees: the ball starts 100 to the right of the centre, so it lands 100 *
    // cos 60 = 50 across and 100 * sin 60 = 86.6 down or, for the negative step, up.
    auto left = Lock::turned({10, 10}, {110, 10}, -Lock::STEP);
    ASSERT_TRUE(right && left);
    EXPECT_NEAR(right->x, 60, 0.01);
    EXPECT_NEAR(right->y, 10 + 86.6, 0.01);
    EXPECT_NEAR(left->x, 60, 0.01);
    EXPECT_NEAR(left->y, 10 - 86.6, 0.01);
}

TEST(Room18SafeLock, EveryTurnMovesItsRingOnePlaceAndComesRoundInSix) {
    for (int k = 1; k <= Lock::CENTRES; ++k)
        for (bool right : {false, true}) {
            std::string label = "centre " + std::to_string(k) + (right ? " right" : " left");
            // A fresh lock for each centre and direction, so every case starts from the same
            // layout.
            LockRun run;
            auto start = run.places();
            run.chooseCentre(k);
            for (int n = 1; n <= 6; ++n) {
                run.turn(right);
                // A turn holds the lock for about half a second; waiting 0.6 lets it finish before
                // the next tap, which would otherwise be ignored.
                run.h().seconds(0.6);
                auto now = run.places();
                // every ball on a place of its own
                std::set<std::pair<double, double>> taken;
                for (auto p : now) {
                    EXPECT_NE(std::find(run.lock().points.begin(), run.lock().points.end(), p),
                              run.lock().points.end())
                        << label << " turn " << n;
                    taken.insert({p.x, p.y});
                }
                // Two balls snapped to the same place would collapse into one entry of the set and
                // make it smaller than the ball count.
                EXPECT_EQ(taken.size(), now.size()) << label << " turn " << n;
                if (n == 1) {
                    int moved = 0;
                    for (size_t i = 0; i < now.size(); ++i) moved += !(now[i] == start[i]);
                    EXPECT_EQ(moved, 6) << label;
                }
            }
            // Six steps of 60 degrees make a full circle. Since each step ends on a listed place,
            // no rounding error builds up and exact equality holds.
            EXPECT_EQ(run.places(), start) << label;
        }
}

TEST(Room18SafeLock, ATurnWaitsForACentreAndForTheTurnBefore) {
    LockRun run;
    auto start = run.places();
    auto from = run.mark();
    // No centre has been chosen yet, so the tap must be silent, move nothing and leave canClick
    // set.
    run.turn(true);
    run.h().seconds(0.6);
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_EQ(run.places(), start);
    EXPECT_TRUE(run.lock().canClick);

    run.chooseCentre(1);
    from = run.mark();
    run.turn(true);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"UICLICK"});
    EXPECT_FALSE(run.lock().canClick);
    run.h().seconds(0.2);
    // The mark is taken again 0.2 seconds into the turn, so that the click of the accepted turn is
    // not counted against the refused one.
    from = run.mark();
    run.turn(false);
    EXPECT_TRUE(run.soundsSince(from).empty());
    run.h().seconds(0.4);
    EXPECT_TRUE(run.lock().canClick);
    // one turn right about centre 1, not undone by the left
    auto once = run.places();
    EXPECT_NE(once, start);
    run.turn(false);
    run.h().seconds(0.6);
    EXPECT_EQ(run.places(), start);
}

TEST(Room18SafeLock, AnEmptyRingStillHoldsTheTurnsForHalfASecond) {
    LockRun run;
    run.chooseCentre(2);
    // Must follow chooseCentre, which sets rotationPoint itself. From so far away no ball lies
    // between 55 and 180, so the ring is empty.
    run.lock().rotationPoint = Point{-2000, -2000};
    run.turn(false);
    EXPECT_FALSE(run.lock().canClick);
    // Brackets the half second: still held at 0.45, free again at 0.55.
    run.h().seconds(0.45);
    EXPECT_FALSE(run.lock().canClick);
    run.h().seconds(0.1);
    EXPECT_TRUE(run.lock().canClick);
    EXPECT_FALSE(run.lock().isComplete);
}

TEST(Room18SafeLock, ABallThatFindsNoPlaceStaysWhereItIs) {
    LockRun run;
    auto start = run.places();
    // places no turned point comes within reach of
    run.lock().points = {{-5000, -5000}};
    run.chooseCentre(1);
    run.turn(true);
    run.h().seconds(0.6);
    EXPECT_EQ(run.places(), start);
    EXPECT_TRUE(run.lock().canClick);
}

TEST(Room18SafeLock, ChoosingACentreOnlyMovesTheSelectorAndServesTheNextTurn) {
    LockRun run;
    auto& lock = run.lock();
    auto start = run.places();
    EXPECT_FALSE(lock.selector->visible());
    // The repeated 2 shows that choosing the current centre again still clicks and keeps the
    // selector. The list ends on 1, which the turn after the loop relies on.
    for (int k : {2, 2, 3, 1}) {
        auto from = run.mark();
        run.chooseCentre(k);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"UICLICK"}) << k;
        EXPECT_TRUE(lock.selector->visible()) << k;
        EXPECT_EQ(lock.selector->currentFrame(), k);
        ASSERT_TRUE(lock.rotationPoint);
        EXPECT_EQ(*lock.rotationPoint, (Point{lock.centres[k - 1]->x(), lock.centres[k - 1]->y()}));
        EXPECT_EQ(run.places(), start) << k;
    }
    // chosen mid-turn, a centre waits for the next turn
    run.turn(true);
    run.h().seconds(0.1);
    run.chooseCentre(3);
    run.h().seconds(0.5);
    auto afterFirst = run.places();
    // A second lock serves as the reference: it makes the same two turns but chooses centre 3 only
    // after the first has ended. Equal positions show that the early choice neither bent the
    // running turn nor got lost.
    LockRun about1;
    about1.chooseCentre(1);
    about1.turn(true);
    about1.h().seconds(0.6);
    EXPECT_EQ(afterFirst, about1.places());
    run.turn(false);
    run.h().seconds(0.6);
    about1.chooseCentre(3);
    about1.turn(false);
    about1.h().seconds(0.6);
    EXPECT_EQ(run.places(), about1.places());
}

TEST(Room18SafeLock, TheButtonsTakeOnlyFullClicksAndTheCentresNoneOfTheBalls) {
    LockRun run;
    auto& lock = run.lock();
    run.pressAndSlideOff(*lock.centres[0]);
    EXPECT_FALSE(lock.rotationPoint);
    run.chooseCentre(1);
    auto from = run.mark();
    run.pressAndSlideOff(*lock.btnRight);
    EXPECT_TRUE(lock.canClick);
    EXPECT_TRUE(run.soundsSince(from).empty());
    // a ball stands on every centre: a press on any ball reaches no centre
    for (auto& b : lock.balls) {
        auto at = run.stageAt(b->x(), b->y());
        // Walks from the object hit up through its parents, since a press on a child would also
        // count as reaching the centre.
        for (auto* hit = run.h().stage().hitTest(at.x, at.y); hit; hit = hit->parent())
            for (auto& c : lock.centres) EXPECT_NE(hit, c.get()) << b->name();
    }
    for (auto& c : lock.centres) EXPECT_TRUE(run.reachable(*c)) << c->name();
}

TEST(Room18SafeLock, AnyOrderOfTheBlueBallsOnTheMarksOpensTheSafe) {
    const std::vector<int> orders[] = {{0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}, {2, 0, 5, 1, 4, 3}};
    for (const auto& order : orders)
        for (bool offByAHair : {false, true}) {
            LockRun run;
            auto& lock = run.lock();
            for (int i = 0; i < Lock::BLUE; ++i) {
                // order[i] is the mark given to blue ball i, so the three orders show that it does
                // not matter which blue ball stands on which mark.
                auto p = lock.targetPoints[order[i]];
                lock.balls[i]->setPosition(p.x, p.y);
            }
            // the red balls anywhere, even on the marks
            lock.balls[Lock::BALLS - 1]->setPosition(lock.targetPoints[0].x, lock.targetPoints[0].y);
            // Even 0.001 off a mark leaves the lock unsolved, so the comparison with the marks has
            // practically no tolerance.
            if (offByAHair) lock.balls[3]->setX(lock.balls[3]->x() + 0.001);
            run.chooseCentre(1);
            lock.rotationPoint = Point{-2000, -2000};  // a turn that moves nothing
            // Balls placed by hand are not judged until a turn ends, so an empty turn is run to
            // trigger the check without disturbing them.
            run.turn(true);
            run.h().seconds(0.55);
            std::string label = std::to_string(order[0]) + (offByAHair ? " off by a hair" : "");
            EXPECT_EQ(lock.isComplete, !offByAHair) << label;
            // A solved lock never gives canClick back here, while an unsolved one is ready again
            // after the turn.
            EXPECT_EQ(lock.canClick, offByAHair) << label;
            auto from = run.mark();
            // Completion comes first and the door later: isComplete is already set at 0.55
            // seconds, and the opening with its single sound falls in this further half second.
            run.h().seconds(0.5);
            EXPECT_EQ(run.c3().safeOpen(), !offByAHair) << label;
            EXPECT_EQ(run.playedSince(from, "DoorSciFi"), offByAHair ? 0 : 1) << label;
        }
}

TEST(Room18SafeLock, TheArtStartsUnsolvedAndItsSolutionOpensTheSafe) {
    LockRun run;
    auto& lock = run.lock();
    // twelve places, six marked, two blue balls already on theirs
    std::set<std::pair<double, double>> places, marks;
    for (auto p : lock.points) places.insert({p.x, p.y});
    for (auto p : lock.targetPoints) marks.insert({p.x, p.y});
    EXPECT_EQ(places.size(), 12u);
    EXPECT_EQ(marks.size(), 6u);
    int onMarks = 0;
    // The set is searched by exact coordinates, which works because the balls start precisely on
    // their places.
    for (int i = 0; i < Lock::BLUE; ++i) onMarks += marks.count({lock.balls[i]->x(), lock.balls[i]->y()});
    EXPECT_EQ(onMarks, 2);

    for (size_t n = 0; n < kSafeSolution.size(); ++n) {
        EXPECT_FALSE(run.c3().safeOpen()) << n;
        run.turnSafe({kSafeSolution[n]});
        // Complete after the last turn and not before, so no shorter run of the solution opens the
        // safe.
        EXPECT_EQ(lock.isComplete, n + 1 == kSafeSolution.size()) << n;
    }
    run.h().seconds(0.5);
    EXPECT_TRUE(run.c3().safeOpen());
    EXPECT_FALSE(lock.visible());
    EXPECT_FALSE(run.c3().safe_closed->visible());
    EXPECT_FALSE(run.c3().safe_btn->visible());
    EXPECT_TRUE(run.scene().safe_open->visible());

    // solved, the centres only move the selector and the turns are dead
    lock.setVisible(true);
    auto at = run.places();
    run.chooseCentre(2);
    EXPECT_EQ(lock.selector->currentFrame(), 2);
    auto from = run.mark();
    run.turn(true);
    run.h().seconds(0.6);
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_EQ(run.places(), at);
}

TEST(Room18SafeLock, TheSafeOpensOnceAndItsItemsWaitBehindTheDoor) {
    Room18Run run;
    run.open(3);
    // the rope and the screwdriver wait behind the door
    run.press(*run.c3().rope_btn);
    EXPECT_TRUE(run.items().empty());
    run.back();
    run.c3().safeUnlocked();
    auto from = run.mark();
    // The second call must do nothing audible; the mark before it leaves out whatever the first
    // one played.
    run.c3().safeUnlocked();
    EXPECT_TRUE(run.soundsSince(from).empty());
    run.open(3);
    from = run.mark();
    // With the safe open, its button no longer brings up the lock, even after the closeup has been
    // left and entered again.
    run.press(*run.c3().safe_btn);
    EXPECT_FALSE(run.safe().visible());
    EXPECT_TRUE(run.soundsSince(from).empty());
}

}  // namespace room18test
