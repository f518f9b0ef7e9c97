/*
 * Checks the clock of closeup 4, where four knobs each turn a wheel and push a slider. Letting a
 * knob go snaps its slider to the nearest stop, at x = 415 + 301 * stop, and records that stop;
 * the clock opens once the recorded stops are 0, -1, -3 and 0. Recording and opening happen at the
 * let-go, while the slider reaches its stop later through a tween, so the order of checks and
 * waits matters. Expected turns come from PointerDial::turn at the pointer's current place instead
 * of from fixed numbers.
 */
#include <functional>

#include "Room17Fixture.h"
#include "quorvel/rooms/PointerDial.h"

namespace room17test {

using quorvel::rooms::PointerDial;

namespace {

// The clock open with knob k, its wheel and its slider at hand.
struct KnobRun : Room17Run {
    // k counts from 1 to 4, as in the fixture, and the accessors below take off 1 for the index.
    explicit KnobRun(int k) : k(k) { open(4); }
    int k;
    runtime::MovieClip& knob() { return *c4().knobs[k - 1]; }
    runtime::MovieClip& wheel() { return *c4().wheels[k - 1]; }
    runtime::MovieClip& slider() { return *c4().sliders[k - 1]; }
    // The turn the pointer's place now gives the knob, from the wheel's angle `from`.
    double turnHere(double from) { return PointerDial::turn(scene(), knob(), from, c4().rotScale); }
};

}  // namespace

TEST(Room17Clock, ALetGoSnapsToTheNearestStopAndRecordsIt) {
    struct Case {
        double x;
        int stop;
    };
    // The borders lie midway between stops: (415 + 114) / 2 = 264.5, (114 - 187) / 2 = -36.5 and
    // (-187 - 488) / 2 = -337.5. Each exact midpoint goes to the stop on its right, and 0.1 less
    // goes to the left one.
    const Case cases[] = {
        {415, 0},     {417, 0},    {264.5, 0},    // halfway goes right
        {264.4, -1},  {114, -1},   {-36.5, -1},   {-36.6, -2}, {-187, -2},
        {-337.5, -2}, {-337.6, -3}, {-485.5, -3},  // the far stop lies past the left end
    };
    Room17Run run;
    run.open(4);
    auto& clock = run.c4();
    auto& slider = *clock.sliders[1];
    for (const auto& c : cases) {
        slider.setX(c.x);
        auto from = run.mark();
        run.releaseKnob(2);
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"UICLICK", "UICLICK"})) << c.x;
        EXPECT_EQ(clock.pos2, c.stop) << c.x;
        EXPECT_EQ(clock.sliderPosition, c.stop) << c.x;
        EXPECT_EQ(slider.x(), c.x) << "the snap is a tween";
        // Waits out the tween, also because the next case places the same slider and must not have
        // it pulled along.
        run.h().seconds(0.45);
        EXPECT_EQ(slider.x(), 415 + 301 * c.stop) << c.x;
    }
    // Knob 2 has passed through its goal of -1 several times, but the other three were never let
    // go, so the clock stays shut.
    EXPECT_FALSE(clock.open());
}

TEST(Room17Clock, EveryKnobMustBeLetGoOnceAndTheLastLetGoOpensAtOnce) {
    Room17Run run;
    run.open(4);
    auto& clock = run.c4();
    // every slider stands at its goal, but only three knobs were let go
    const double goal[] = {415, 114, -488, 415};
    for (int k = 1; k <= 4; ++k) clock.sliders[k - 1]->setX(goal[k - 1]);
    for (int k : {1, 2, 3}) run.releaseKnob(k);
    // Slider 4 already stands at 415, yet a position counts only through a let-go.
    EXPECT_EQ(clock.pos4, r17::CloseupRoom17_4::NOT_SET);
    EXPECT_FALSE(clock.open());
    EXPECT_TRUE(clock.door_closed->visible());

    // the fourth, let go short of its stop, opens the clock before it settles
    clock.sliders[3]->setX(300);
    auto from = run.mark();
    run.releaseKnob(4);
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"UICLICK", "UICLICK", "Unlock"}));
    EXPECT_TRUE(clock.open());
    // No time has passed since the let-go, so the clock opened without waiting for the tween.
    EXPECT_EQ(clock.sliders[3]->x(), 300);
    for (auto* part : {clock.grid.get(), clock.shadow.get(), clock.door_closed.get(), clock.shadow2.get()})
        EXPECT_FALSE(part->visible()) << part->name();
    for (auto& s : clock.sliders) EXPECT_FALSE(s->visible()) << s->name();
    EXPECT_FALSE(run.scene().clock_door_closed->visible());
    EXPECT_TRUE(clock.key_btn->visible());

    // the knobs no longer turn
    from = run.mark();
    run.releaseKnob(1);
    EXPECT_TRUE(run.soundsSince(from).empty());
}

TEST(Room17Clock, TheKeyIsTakenOnce) {
    Room17Run run;
    run.open(4);
    auto& clock = run.c4();
    EXPECT_FALSE(clock.key_btn->visible());
    EXPECT_FALSE(run.scene().no_key->visible());
    // The last let-go in this list opens the clock, so the key can be pressed without any wait.
    for (auto [k, stop] : {std::pair{1, 0}, {2, -1}, {3, -3}, {4, 0}}) run.setSlider(k, clock.stopX(stop));
    auto from = run.mark();
    run.press(*clock.key_btn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Collect"});
    EXPECT_FALSE(clock.key->visible());
    EXPECT_FALSE(clock.key_btn->visible());
    EXPECT_TRUE(run.scene().no_key->visible());
    auto* key = run.item("room17Key");
    ASSERT_NE(key, nullptr);
    // The key starts at (603, 286) on the stage, expressed in the inventory's space.
    EXPECT_EQ(key->x(), 603 - Inventory::_instance->x());
    EXPECT_EQ(key->y(), 286 - Inventory::_instance->y());
    run.settle();
    run.press(*clock.key_btn);
    EXPECT_EQ(run.items(), std::vector<std::string>{"room17Key"});
}

// A knob's turn is measured from its wheel's angle, and the pointer is heard
// wherever it is on the stage.
TEST(Room17Clock, TheTurnFollowsTheWheelWhereverThePointerIs) {
    struct Case {
        const char* where;
        std::function<runtime::Point(Room17Run&)> at;  // scene space
    };
    const Case cases[] = {
        {"beside the knob", [](Room17Run& r) { return runtime::Point{r.c4().knobs[0]->x() + 98, r.c4().knobs[0]->y() + 30}; }},
        {"over another knob", [](Room17Run& r) { return runtime::Point{r.c4().knobs[2]->x(), r.c4().knobs[2]->y() - 30}; }},
        {"far off in a corner", [](Room17Run&) { return runtime::Point{200, 10}; }},
    };
    for (const auto& c : cases) {
        KnobRun run(1);
        auto &knob = run.knob(), &wheel = run.wheel(), &slider = run.slider();
        // The wheel stays at 0. Had the turn been measured from the knob's 90, the wheel would not
        // end at turnHere(0).
        knob.setRotation(90);  // knob and wheel apart: only the wheel counts
        double x = slider.x();
        run.downOn(knob);
        auto p = c.at(run);
        run.moveAt(p.x, p.y);
        // Worked out after the move but from 0, the wheel's angle before it; using the new angle
        // would give the next turn instead.
        double d = run.turnHere(0);
        EXPECT_NE(d, 0) << c.where;
        EXPECT_DOUBLE_EQ(wheel.rotation(), d) << c.where;
        EXPECT_DOUBLE_EQ(knob.rotation(), 90 + d) << c.where;
        // The slider travels one unit for each degree turned.
        EXPECT_DOUBLE_EQ(slider.x(), x + d) << c.where;
        run.upAt(p.x, p.y);
    }
}

TEST(Room17Clock, PastItsEndsASliderStaysWhileKnobAndWheelTurn) {
    struct Case {
        double x;
        double ahead;  // where the pointer goes, in degrees from the wheel's angle
        bool moves;
    };
    // The end is tested before the move: a slider past 415 refuses to go right, but one at exactly
    // 415 still goes and may overshoot. On the left, -485 already refuses while -484 moves.
    // Turning back from either end is free.
    const Case cases[] = {
        {416, 60, false},  {416, -60, true},  {415, 60, true},
        {-485, -60, false}, {-485, 60, true}, {-484, -60, true},
    };
    for (const auto& c : cases) {
        KnobRun run(3);
        auto &knob = run.knob(), &wheel = run.wheel(), &slider = run.slider();
        slider.setX(c.x);
        run.downOn(knob);
        run.moveAround(knob.x(), knob.y(), 90, wheel.rotation() + c.ahead);
        double d = run.turnHere(0);
        EXPECT_EQ(d > 0, c.ahead > 0);
        EXPECT_DOUBLE_EQ(knob.rotation(), d) << c.x << " " << c.ahead;
        EXPECT_DOUBLE_EQ(wheel.rotation(), d) << c.x << " " << c.ahead;
        EXPECT_DOUBLE_EQ(slider.x(), c.moves ? c.x + d : c.x) << c.x << " " << c.ahead;
    }
}

TEST(Room17Clock, CirclingAKnobMovesItsSliderAStop) {
    KnobRun run(1);
    auto& clock = run.c4();
    auto& knob = run.knob();
    ASSERT_EQ(clock.stopAt(run.slider().x()), -1);
    run.downOn(knob);
    // clockwise, a little ahead of the wheel each move
    for (int n = 0; n < 40; ++n) run.moveAround(knob.x(), knob.y(), 90, run.wheel().rotation() + 120);
    auto p = run.h().stage().pointer();
    // Let go at the pointer's last place, so the release itself adds no turn.
    run.h().up(p.x, p.y);
    EXPECT_EQ(clock.pos1, 0);
    EXPECT_EQ(clock.turning(), 0);
}

TEST(Room17Clock, ASliderStillSettlingLandsOnItsStopWhenTurnedAgain) {
    Room17Run run;
    run.open(4);
    auto& clock = run.c4();
    run.setSlider(1, 200);
    run.h().frames(2);
    // 200 snaps to stop -1 at 114; two frames later the tween is still under way, which the rest
    // of the test depends on.
    EXPECT_NE(clock.sliders[0]->x(), 114);
    run.downOn(*clock.knobs[0]);
    // The press finishes the snap at once, so a new turn starts from a whole stop and not from
    // somewhere between.
    EXPECT_EQ(clock.sliders[0]->x(), 114);
    run.h().seconds(0.5);
    // The knob is still held and the pointer has not moved, so any change here would come from the
    // old tween.
    EXPECT_EQ(clock.sliders[0]->x(), 114);
}

}  // namespace room17test
