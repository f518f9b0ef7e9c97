/*
 * Checks the runtime's frame loop: the order of work within one tick, its clock, and the events
 * that reach objects off the stage. It also covers services looked up by type and the seeded
 * random source. The harness h advances time in ticks of a sixtieth of a second, and the tests
 * watch the effects through a log or counters.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "Fixture.h"
#include "runtime/MovieClip.h"
#include "runtime/Runtime.h"
#include "runtime/Tween.h"

using namespace runtime;

class Frames : public rtest::RuntimeTest {};

TEST_F(Frames, OneTickInItsOrder) {
    auto clip = std::make_shared<MovieClip>();
    // With two frames the first tick enters frame 2, so the clip's script logs in the same tick as
    // everything else.
    clip->setFrames(std::vector<FrameArt>(2));
    clip->addFrameScript(2, [this] { log("clip"); });
    stage().addChild(clip);
    clip->play();
    Object listener;
    listener.addEventListener(Event::ENTER_FRAME, [this](Event*) { log("frame"); });
    auto obj = std::make_shared<Shape>();
    Tween::to(obj.get(), 1, {{"x", 1}}, {.onUpdate = [this] { log("tween"); }});
    Tween::delayedCall(0, [this] { log("delayed"); });
    // a result from another thread waits for the next tick
    std::thread([this] { h.rt().post([this] { log("posted"); }); }).join();
    // The thread has been joined, so its call is already queued, yet nothing may run before a tick
    // does.
    EXPECT_TRUE(log.lines.empty());
    h.frames(1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"posted", "clip", "frame", "tween", "delayed"}));
    EXPECT_EQ(h.rt().frame(), 1u);
    EXPECT_DOUBLE_EQ(h.rt().now(), 1.0 / 60);
    h.seconds(2);
    // Two seconds are 120 ticks, on top of the one above.
    EXPECT_EQ(h.rt().frame(), 121u);
}

TEST_F(Frames, FrameTicksAndActivationReachObjectsOffTheStage) {
    // a closeup not shown keeps its per-frame handlers running
    auto closeup = std::make_shared<Container>();
    int ticks = 0, active = 0, inactive = 0;
    closeup->addEventListener(Event::ENTER_FRAME, [&](Event*) { ++ticks; });
    closeup->addEventListener(Event::ACTIVATE, [&](Event*) { ++active; });
    closeup->addEventListener(Event::DEACTIVATE, [&](Event*) { ++inactive; });
    h.frames(3);
    h.rt().deactivate();
    h.rt().activate();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(active, 1);
    EXPECT_EQ(inactive, 1);
    closeup.reset();
    // The closeup was destroyed with its listeners still registered, and the next tick must not
    // reach them.
    EXPECT_NO_THROW(h.frames(1));
}

TEST_F(Frames, ServicesByType) {
    struct WebView {
        int shown = 0;
    };
    // The type is the key; one that was not registered gives null.
    EXPECT_EQ(h.rt().service<WebView>(), nullptr);
    auto wv = std::make_shared<WebView>();
    h.rt().setService(wv);
    EXPECT_EQ(h.rt().service<WebView>(), wv.get());
    EXPECT_EQ(&Runtime::get(), &h.rt());
}

TEST(Randomness, SeededRunsRepeatAndRangesHoldTheirEnds) {
    Random a(7), b(7), c(8);
    std::vector<double> ra, rb, rc;
    for (int i = 0; i < 5; ++i) {
        ra.push_back(a.next());
        rb.push_back(b.next());
        rc.push_back(c.next());
    }
    EXPECT_EQ(ra, rb);
    EXPECT_NE(ra, rc);
    std::set<int> seen;
    // With 500 draws it is all but certain that 3, 4 and 5 each come up, which shows that range
    // includes both ends.
    for (int i = 0; i < 500; ++i) {
        double v = a.next();
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 1);
        seen.insert(a.range(3, 5));
        int r = a.range(5, 3);  // given the wrong way round
        EXPECT_GE(r, 3);
        EXPECT_LE(r, 5);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
}
