#include "Room16Fixture.h"

namespace room16test {

struct MonitorRun : Room16Run {
    MonitorRun() { readyMonitor(); }
    runtime::MovieClip& picture() { return *c5().picture; }
    // A turn of the zoom dial: pressed, then moves over it at `steps` points
    // `ahead` degrees on from its angle, then let go anywhere.
    void zoom(int steps, double ahead) {
        auto& z = *c5().zoomer;
        downOn(z);
        for (int i = 0; i < steps; ++i) moveAround(z.x(), z.y(), 40, z.rotation() + ahead);
        h().up(0, 0);
    }
};

TEST(Room16Monitor, TheKnobsDriveTheirBlurLayers) {
    struct Case {
        int knob;
        double dy;
        double y, alpha;  // the knob's y after the drag; its layers' alpha
    };
    const Case cases[] = {
        {1, 0, 165, 1},      {1, 100, 265, 0.5},   {1, 200, 365, 0},    {1, 260, 365, 0}, {1, -40, 165, 1},
        {2, 0, 165, 1},      {2, 140, 305, 1},     {2, 150, 315, 0.5},  {2, 159, 324, 0.05},
        {2, 160, 325, 0.5},  {2, 180, 345, 0.75},  {2, 200, 365, 1},    {2, -30, 165, 1},
    };
    for (const auto& c : cases) {
        MonitorRun run;
        run.dragKnob(c.knob, c.dy);
        auto& m = run.c5();
        auto& knob = c.knob == 1 ? *m.knob1 : *m.knob2;
        EXPECT_EQ(knob.y(), c.y) << "knob " << c.knob << " by " << c.dy;
        EXPECT_EQ(knob.x(), c.knob == 1 ? 166.05 : 943.55);
        auto& a = c.knob == 1 ? *m.blurrest1 : *m.blurry1;
        auto& b = c.knob == 1 ? *m.blurrest2 : *m.blurry2;
        EXPECT_NEAR(a.alpha(), c.alpha, 1e-9) << "knob " << c.knob << " at " << c.y;
        EXPECT_NEAR(b.alpha(), c.alpha, 1e-9) << "knob " << c.knob << " at " << c.y;
        // the other knob's layers stay as they were
        auto& other = c.knob == 1 ? *m.blurry1 : *m.blurrest1;
        EXPECT_EQ(other.alpha(), 1) << "knob " << c.knob;
        EXPECT_FALSE(m.dragging);
        EXPECT_EQ(m.dragTarget, 0);
    }
}

TEST(Room16Monitor, AKnobFollowsThePointerOnlyWhileHeld) {
    MonitorRun run;
    auto& knob = *run.c5().knob1;
    auto b = knob.getBounds(nullptr);
    // grabbed low on its drawing: the grip is kept, not centred
    run.h().down(b.x + b.width / 2, b.y + b.height - 5);
    EXPECT_TRUE(run.c5().dragging);
    EXPECT_EQ(run.c5().dragTarget, 1);
    // heard anywhere on the stage, even far off the knob
    run.h().move(600, b.y + b.height - 5 + 50);
    EXPECT_EQ(knob.y(), 215);
    run.h().up(600, 300);
    run.h().move(600, 400);
    EXPECT_EQ(knob.y(), 215);
}

TEST(Room16Monitor, EitherKnobFitsEitherNestOnce) {
    struct Case {
        int nest;
        const char* item;
    };
    const Case cases[] = {{1, "Room16s1"}, {1, "Room16s2"}, {2, "Room16s1"}, {2, "Room16s2"}};
    for (const auto& c : cases) {
        Room16Run run;
        run.open(5);
        run.give("Room16s1");
        run.give("Room16s2");
        auto& m = run.c5();
        auto& nest = c.nest == 1 ? *m.nest1 : *m.nest2;
        auto& knob = c.nest == 1 ? *m.knob1 : *m.knob2;
        auto& otherKnob = c.nest == 1 ? *m.knob2 : *m.knob1;
        std::string other = std::string(c.item) == "Room16s1" ? "Room16s2" : "Room16s1";

        // nothing selected: the nest stays empty
        auto from = run.mark();
        run.press(nest);
        EXPECT_FALSE(knob.visible());
        EXPECT_TRUE(run.soundsSince(from).empty());

        run.select(c.item);
        from = run.mark();
        run.press(nest);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Film"}) << c.item << " in nest " << c.nest;
        EXPECT_TRUE(knob.visible());
        EXPECT_FALSE(otherKnob.visible());
        EXPECT_EQ(run.items(), std::vector<std::string>{other});

        // the nest that holds its knob takes no second one: the item stays for the other nest
        run.select(other);
        from = run.mark();
        ASSERT_TRUE(run.tap(nest)) << "the nest shows below its knob";
        EXPECT_TRUE(run.soundsSince(from).empty());
        EXPECT_EQ(run.items(), std::vector<std::string>{other});
        EXPECT_EQ(Inventory::getSelectedType(), other);
        run.press(c.nest == 1 ? *m.nest2 : *m.nest1);
        EXPECT_TRUE(otherKnob.visible());
        EXPECT_TRUE(run.items().empty());
    }
}

TEST(Room16Monitor, TheKnobsWaitForThePicture) {
    Room16Run run;
    run.open(5);
    run.give("Room16s1");
    run.select("Room16s1");
    run.press(*run.c5().nest1);
    ASSERT_TRUE(run.c5().knob1->visible());
    run.dragKnob(1, 120);
    EXPECT_EQ(run.c5().knob1->y(), 165);
    EXPECT_FALSE(run.c5().dragging);
    run.back();
    run.plugIn();
    run.open(5);
    run.dragKnob(1, 120);
    EXPECT_EQ(run.c5().knob1->y(), 285);
}

TEST(Room16Monitor, PlugAndKnobsBeforeTheMonitorIsSeen) {
    Room16Run run;
    run.plugIn();
    auto& m = run.c5();
    // the monitor was never opened: its picture is on, small
    EXPECT_TRUE(m.picture->visible());
    EXPECT_EQ(m.picture->scaleX(), 0.3);
    EXPECT_EQ(m.picture->scaleY(), 0.3);
    // the art shows the knobs; the first look hides them until they are fitted
    EXPECT_TRUE(m.knob1->visible());
    run.open(5);
    EXPECT_FALSE(m.knob1->visible());
    EXPECT_FALSE(m.knob2->visible());
}

TEST(Room16Monitor, TheZoomDialWantsThePictureAndBothKnobs) {
    struct Case {
        const char* what;
        bool plug;
        std::vector<const char*> fitted;
    };
    const Case cases[] = {
        {"no plug", false, {"Room16s1", "Room16s2"}},
        {"one knob", true, {"Room16s1"}},
        {"no knobs", true, {}},
    };
    for (const auto& c : cases) {
        Room16Run run;
        if (c.plug) run.plugIn();
        run.open(5);
        auto& m = run.c5();
        int nest = 1;
        for (auto* t : c.fitted) {
            run.give(t);
            run.select(t);
            run.press(nest++ == 1 ? *m.nest1 : *m.nest2);
        }
        double angle = m.zoomer->rotation(), scale = m.picture->scaleX();
        auto from = run.mark();
        run.downOn(*m.zoomer);
        run.moveAround(m.zoomer->x(), m.zoomer->y(), 40, 120);
        run.h().up(0, 0);
        EXPECT_EQ(m.zoomer->rotation(), angle) << c.what;
        EXPECT_EQ(m.picture->scaleX(), scale) << c.what;
        EXPECT_TRUE(run.soundsSince(from).empty()) << c.what;
    }
}

TEST(Room16Monitor, TheZoomDialScalesThePictureWithinItsBounds) {
    MonitorRun run;
    auto& z = *run.c5().zoomer;
    auto& pic = run.picture();

    // one move 170 ahead: a turn of 34, a step of 0.034; a press and a release click
    auto from = run.mark();
    run.zoom(1, 170);
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Click", "Click"}));
    EXPECT_NEAR(z.rotation(), 34, 1);
    EXPECT_NEAR(pic.scaleX(), 0.3 + z.rotation() * 0.001, 1e-12);
    EXPECT_EQ(pic.scaleX(), pic.scaleY());

    // turned back it shrinks, down to a step past 0.3 at most
    run.zoom(30, -170);
    EXPECT_LE(pic.scaleX(), 0.3);
    EXPECT_GT(pic.scaleX(), 0.3 - 0.036);
    double low = pic.scaleX();
    run.zoom(5, -170);
    EXPECT_EQ(pic.scaleX(), low);

    // and grows to a step past 4.5 at most
    run.zoom(200, 170);
    EXPECT_GE(pic.scaleX(), 4.5);
    EXPECT_LT(pic.scaleX(), 4.5 + 0.036);
    EXPECT_EQ(pic.scaleX(), pic.scaleY());
}

TEST(Room16Monitor, OnlyMovesOverTheZoomDialTurnIt) {
    MonitorRun run;
    auto& z = *run.c5().zoomer;
    run.downOn(z);
    // far from the dial, though on the same line from its centre
    run.moveAround(z.x(), z.y(), 140, 170);
    EXPECT_EQ(z.rotation(), 0);
    run.moveAround(z.x(), z.y(), 40, 170);
    EXPECT_NE(z.rotation(), 0);
    double angle = z.rotation();
    run.h().up(0, 0);
    run.moveAround(z.x(), z.y(), 40, angle + 170);
    EXPECT_EQ(z.rotation(), angle);
}

}  // namespace room16test
