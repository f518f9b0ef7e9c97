#include <gtest/gtest.h>

#include "backend/FrameClock.h"
#include "backend/Headless.h"
#include "runtime/Tween.h"

using backend::FrameClock;

TEST(FrameClock, TicksKeepPaceAndCatchUpAfterASlowFrame) {
    double t = 100;
    FrameClock clock([&] { return t; }, 6);
    struct Step {
        double advance;  // seconds of real time since the last look
        int ticks;       // ticks due
    } steps[] = {
        {0, 1},                         // the first tick is due at once
        {0.005, 0},                     // too early for the next
        {FrameClock::kStep, 1},         // one frame later
        {3 * FrameClock::kStep, 3},     // a slow frame: the missed ticks run back to back
        {0.5, 6},                       // a stall: capped, the rest is dropped
        {FrameClock::kStep * 0.99, 0},  // and the pace starts over from the stall's end
        {FrameClock::kStep * 0.02, 1},
    };
    for (auto& s : steps) {
        t += s.advance;
        EXPECT_EQ(clock.due(), s.ticks) << "at " << t - 100;
    }
    // over a long steady run the count matches the time
    int total = 0;
    for (int i = 0; i < 600; ++i) {
        t += 0.004;  // a loop that wakes up more often than it ticks
        total += clock.due();
    }
    EXPECT_NEAR(total, 600 * 0.004 * 60, 1);
    EXPECT_GE(clock.secondsToNext(), 0);
    EXPECT_LE(clock.secondsToNext(), FrameClock::kStep);
}

TEST(FrameClock, ASlowFrameNeverSkipsATweensEndValue) {
    backend::HeadlessOptions o;
    o.loadArt = false;
    backend::Headless h(o);
    auto box = std::make_shared<runtime::Container>();
    h.stage().addChild(box);
    bool done = false;
    runtime::TweenOptions opts;
    opts.onComplete = [&] { done = true; };
    runtime::Tween::to(box.get(), 0.1, {{"x", 123.25}}, opts);
    double t = 0;
    FrameClock clock([&] { return t; });
    clock.due();
    t += 2;  // one frame took two seconds
    for (int guard = 0; !done && guard < 100; ++guard) {
        h.frames(clock.due());
        t += FrameClock::kStep;
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(box->x(), 123.25);
}
