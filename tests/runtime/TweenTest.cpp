/*
 * Checks tweens and delayed calls: when they step, what values they reach, who takes over a
 * property and what makes them stop. A test starts work on a target, advances the harness by ticks
 * of a sixtieth of a second, then reads the property or counts callbacks. Work never steps at the
 * moment it is made, so the tick counts are exact: a tween of 0.5 s ends on its 30th tick. The
 * last tests cover lifetime, where work ends with its target or owner, or when a whole subtree is
 * cancelled.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Fixture.h"
#include "runtime/Broadcast.h"
#include "runtime/MovieClip.h"
#include "runtime/Trace.h"
#include "runtime/Tween.h"

using namespace runtime;

namespace {

// A plain object with a custom numeric field, as a room's zoom.
class Zoomer : public Object {
public:
    // Registers the member's address under a name, so a tween that is given "zoom" writes straight
    // into this object.
    Zoomer() { exposeNumber("zoom", &zoom); }
    double zoom = 0;
};

}  // namespace

class Tweens : public rtest::RuntimeTest {
protected:
    // Never put on the stage, since tweens run without it.
    std::shared_ptr<Shape> obj = std::make_shared<Shape>();
};

TEST_F(Tweens, FirstStepOnTheNextTickLastStepExactlyOnTheEnd) {
    int updates = 0, completes = 0;
    auto t = Tween::to(obj.get(), 0.5, {{"x", 300}},
                       {.ease = ease::linear, .onUpdate = [&] { ++updates; }, .onComplete = [&] { ++completes; }});
    EXPECT_EQ(obj->x(), 0);
    EXPECT_EQ(updates, 0);
    // Half a second is 30 ticks, so each one moves x by 10: 10 after the first, 150 after 15, 290
    // after 29, and 300 on the 30th together with the completion.
    h.frames(1);
    EXPECT_NEAR(obj->x(), 10, 1e-9);
    h.frames(14);
    EXPECT_NEAR(obj->x(), 150, 1e-9);
    h.frames(14);
    EXPECT_LT(obj->x(), 300);
    EXPECT_EQ(completes, 0);
    h.frames(1);
    EXPECT_EQ(obj->x(), 300);
    EXPECT_EQ(updates, 30);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t->active());
    h.frames(5);
    EXPECT_EQ(updates, 30);
}

TEST_F(Tweens, EndValuesAreExactWhateverTheDuration) {
    for (double seconds : {1.0 / 3, 0.7, 0.8, 1.3}) {
        obj->setY(0.1);
        // backOut runs past the end and comes back, so the last step is a good test of exactness.
        // The comparison has no tolerance: a result one rounding error away from 0.3 would fail.
        Tween::to(obj.get(), seconds, {{"y", 0.3}}, {.ease = ease::backOut});
        h.seconds(seconds);
        EXPECT_EQ(obj->y(), 0.3) << seconds;
    }
}

TEST_F(Tweens, EasesAtMidTime) {
    struct Case {
        const char* name;
        Ease ease;
        double mid;  // eased progress at half time
    } cases[] = {
        {"linear", ease::linear, 0.5},
        {"quadIn", ease::quadIn, 0.25},
        {"quadOut", ease::quadOut, 0.75},
        {"quadInOut", ease::quadInOut, 0.5},
        {"backIn", ease::backIn, -0.0876975},
        {"backOut", ease::backOut, 1.0876975},
        {"backInOut", ease::backInOut, 0.5},
        {"strongOut", ease::quintOut, 0.96875},
        {"sineOut", ease::sineOut, 0.7071068},
        {"default", nullptr, 0.75},  // no ease named: quadratic ease-out
    };
    for (auto& c : cases) {
        obj->setX(0);
        TweenOptions o;
        // A null ease is left out instead of assigned, so that the default in TweenOptions stays
        // in force.
        if (c.ease) o.ease = c.ease;
        Tween::to(obj.get(), 1, {{"x", 100}}, o);
        h.frames(30);
        // backOut, for example, stands at 108.76975 at half time, beyond its end value. The table
        // is rounded to seven decimals, which times 100 is an error of up to 5e-6, hence the
        // tolerance of 1e-5.
        EXPECT_NEAR(obj->x(), 100 * c.mid, 1e-5) << c.name;
        h.frames(30);
        EXPECT_EQ(obj->x(), 100) << c.name;
        if (c.ease) {
            EXPECT_EQ(ease::byName(c.name), c.ease) << c.name;
        }
    }
    EXPECT_EQ(ease::byName("noSuchEase"), nullptr);
}

TEST_F(Tweens, DelayAndFromValues) {
    obj->setAlpha(1);
    // The end value is the alpha of 1 that the object had before the call. The delay takes 15
    // ticks and the tween 30 more, so the check at tick 30 falls at its half time.
    Tween::from(obj.get(), 0.5, {{"alpha", 0}}, {.delay = 0.25, .ease = ease::linear});
    EXPECT_EQ(obj->alpha(), 0);  // set at once
    h.frames(15);                // still waiting
    EXPECT_EQ(obj->alpha(), 0);
    h.frames(15);
    EXPECT_NEAR(obj->alpha(), 0.5, 1e-9);
    h.frames(15);
    EXPECT_EQ(obj->alpha(), 1);
}

TEST_F(Tweens, ANewerTweenOfAPropertyTakesItOver) {
    int firstDone = 0;
    Tween::to(obj.get(), 1, {{"x", 100}, {"y", 100}}, {.ease = ease::linear, .onComplete = [&] { ++firstDone; }});
    h.frames(30);
    // The first tween has brought x to 50 and loses it here, but keeps y. Both have 30 ticks left,
    // so they end on the same tick, x at -50 and y at 100.
    Tween::to(obj.get(), 0.5, {{"x", -50}}, {.ease = ease::linear});
    h.frames(30);
    EXPECT_EQ(obj->x(), -50);
    EXPECT_EQ(obj->y(), 100);  // the first tween still owned y and ended it
    EXPECT_EQ(firstDone, 1);
    // Further ticks show that the first tween does not write x again after the newer one has
    // ended.
    h.frames(10);
    EXPECT_EQ(obj->x(), -50);

    // taken over entirely: it never completes
    int scaleDone = 0;
    Tween::to(obj.get(), 0.5, {{"scaleX", 0.75}}, {.onComplete = [&] { ++scaleDone; }});
    h.frames(5);
    // The older tween had scaleX as its only property, so nothing is left for it to finish and its
    // onComplete must not run.
    Tween::to(obj.get(), 0.5, {{"scaleX", 1}});
    h.frames(40);
    EXPECT_EQ(obj->scaleX(), 1);
    EXPECT_EQ(scaleDone, 0);

    // unless asked not to: then both run, and the longer one has the last word
    obj->setX(0);
    Tween::to(obj.get(), 0.5, {{"x", 100}}, {.ease = ease::linear});
    Tween::to(obj.get(), 0.25, {{"x", -100}}, {.overwrite = false});
    h.frames(30);
    EXPECT_EQ(obj->x(), 100);
}

TEST_F(Tweens, KillAndKillTweensOf) {
    int done = 0, called = 0;
    auto t = Tween::to(obj.get(), 1, {{"x", 100}}, {.onComplete = [&] { ++done; }});
    h.frames(10);
    double x = obj->x();
    t->kill();
    // Longer than the 50 ticks that were left, so a tween still alive would have reached its end.
    h.frames(60);
    EXPECT_EQ(obj->x(), x);
    EXPECT_EQ(done, 0);

    Tween::to(obj.get(), 1, {{"x", 0}});
    Tween::to(obj.get(), 1, {{"alpha", 0}}, {.delay = 0.5});
    Tween::delayedCall(0.1, [&] { ++called; }, obj.get());
    EXPECT_TRUE(Tween::isTweening(obj.get()));
    Tween::killTweensOf(obj.get());
    EXPECT_FALSE(Tween::isTweening(obj.get()));
    // 90 ticks cover the delayed alpha tween in full: 30 ticks of waiting and 60 of running. It
    // must be gone too, although it had not started when it was killed.
    h.frames(90);
    EXPECT_EQ(obj->x(), x);
    EXPECT_EQ(obj->alpha(), 1);
    EXPECT_EQ(called, 1);  // delayed calls are not tweens of the object
}

TEST_F(Tweens, CompleteAtOnce) {
    std::vector<std::string> order;
    auto t = Tween::to(obj.get(), 1, {{"x", 100}},
                       {.delay = 2, .onUpdate = [&] { order.push_back("update"); },
                        .onComplete = [&] { order.push_back("complete"); }});
    t->complete();  // before it even started
    EXPECT_EQ(obj->x(), 100);
    EXPECT_EQ(order, (std::vector<std::string>{"update", "complete"}));
    t->complete();
    // 200 ticks exceed the delay and duration together, which are 180, so a tween still in the
    // queue would call back again. The second complete() must have no effect either.
    h.frames(200);
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(Tweens, ASlideCompletedByTheNextPressEndsExactlyTwoStepsOn) {
    // the chapter row: each press completes the running slide, then slides one step from there
    auto row = std::make_shared<Container>();
    TweenPtr slide;
    // The running slide has to be completed before row->x() is read. Read in mid-slide, x would be
    // somewhere between 0 and -230, and the second press would not end on -460.
    auto press = [&] {
        if (slide && slide->active()) slide->complete();
        slide = Tween::to(row.get(), 0.5, {{"x", row->x() - 230}});
    };
    press();
    h.frames(3);
    press();
    EXPECT_EQ(row->x(), -230);
    h.frames(30);
    EXPECT_EQ(row->x(), -460);
}

TEST_F(Tweens, CustomFieldWithUpdatesUpToTheExactEnd) {
    Zoomer z;
    z.zoom = 1;
    std::vector<double> steps;
    bool ended = false;
    // The last update comes before the completion and already sees the end value, so steps.back()
    // is 0 inside onComplete. The z object has to outlive the tween, which writes to its field.
    Tween::to(&z, 0.8, {{"zoom", 0}}, {.onUpdate = [&] { steps.push_back(z.zoom); }, .onComplete = [&] {
                                           ended = true;
                                           EXPECT_EQ(steps.back(), 0);
                                       }});
    // 0.8 s is 48 ticks, with one update for each, the last one included.
    h.frames(48);
    ASSERT_EQ(steps.size(), 48u);
    EXPECT_LT(steps.front(), 1);
    EXPECT_EQ(steps.back(), 0);
    EXPECT_TRUE(ended);
}

TEST_F(Tweens, ATweenWithoutATargetStillTicks) {
    int updates = 0, done = 0;
    // With no target and no properties the tween serves as a timer: 0.1 s gives six updates.
    Tween::to(nullptr, 0.1, {}, {.onUpdate = [&] { ++updates; }, .onComplete = [&] { ++done; }});
    h.frames(6);
    EXPECT_EQ(updates, 6);
    EXPECT_EQ(done, 1);
}

TEST_F(Tweens, DelayedCallsCountFromWhenTheyWereMade) {
    std::vector<std::string> calls;
    // Due on the 60th tick, reached below as 1 + 58 + 1. The name is held by the callback itself,
    // so it stays valid until then.
    Tween::delayedCall(1.0, [&calls, who = std::string("Melo")] { calls.push_back(who); });
    Tween::delayedCall(0, [&] { calls.push_back("now"); });
    EXPECT_TRUE(calls.empty());
    h.frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"now"}));
    h.frames(58);
    EXPECT_EQ(calls.size(), 1u);
    h.frames(1);
    EXPECT_EQ(calls.back(), "Melo");
}

TEST_F(Tweens, WorkMadeInsideATickStartsOnTheNextOne) {
    // a frame handler and a queued completion both schedule work in tick 1
    int made = 0, fired = 0;
    Object handler;
    // Handlers run before tweens within a tick, so a tween made here could still get a step in the
    // same tick. The test demands that it waits for the next one.
    handler.addEventListener(Event::ENTER_FRAME, [&](Event*) {
        // Schedules on the first tick only; otherwise each later tick would start the x tween
        // afresh and add another delayed call.
        if (made++ == 0) {
            Tween::to(obj.get(), 0.5, {{"x", 30}}, {.ease = ease::linear});
            Tween::delayedCall(1.0, [&] { ++fired; });
        }
    });
    h.rt().post([&] { Tween::to(obj.get(), 0.5, {{"y", 30}}, {.ease = ease::linear}); });
    h.frames(1);
    EXPECT_EQ(obj->x(), 0);
    EXPECT_EQ(obj->y(), 0);
    h.frames(1);
    // The first step comes in tick 2: 30 units over 30 ticks is 1. The posted y tween keeps the
    // same pace.
    EXPECT_NEAR(obj->x(), 1, 1e-9);
    EXPECT_NEAR(obj->y(), 1, 1e-9);
    // This makes 60 ticks in all, but the call was made during tick 1, so its full second ends
    // with tick 61.
    h.frames(58);
    EXPECT_EQ(fired, 0);
    h.frames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(Tweens, FailingCallbacksAreContained) {
    // Clears earlier lines so that the two counted at the end are those of the two failing
    // callbacks.
    clearTrace();
    Tween::to(obj.get(), 0.1, {{"x", 1}}, {.onComplete = [] { throw std::runtime_error("no class"); }});
    Tween::delayedCall(0.1, [] { throw std::runtime_error("no sound"); });
    int later = 0;
    Tween::delayedCall(0.2, [&] { ++later; });
    // 20 ticks go past the 12 that the last call needs, so it must run even though two callbacks
    // threw before it.
    EXPECT_NO_THROW(h.frames(20));
    EXPECT_EQ(later, 1);
    EXPECT_EQ(traceLines().size(), 2u);
}

// ---------------------------------------------------------------- lifetime

TEST_F(Tweens, DroppedTargetsAndOwnersStopTheirWork) {
    int done = 0, called = 0;
    {
        auto gone = std::make_shared<Shape>();
        Tween::to(gone.get(), 1, {{"x", 100}}, {.onComplete = [&] { ++done; }});
        auto owner = std::make_unique<Object>();
        // The target lives on here and only the owner goes away, which must stop the tween just as
        // losing the target does. After 10 of 60 ticks y is still well short of 100.
        Tween::to(obj.get(), 1, {{"y", 100}}, {.onComplete = [&] { ++done; }, .owner = owner.get()});
        Tween::delayedCall(0.5, [&] { ++called; }, owner.get());
        h.frames(10);
    }  // the shape and the owner are gone
    h.frames(100);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(called, 0);
    EXPECT_LT(obj->y(), 100);
}

TEST_F(Tweens, CancellingASubtreeStopsAllItScheduled) {
    // a room with a closeup: everything they set going stops; the rest goes on
    auto room = std::make_shared<Container>();
    auto closeup = std::make_shared<MovieClip>();
    closeup->setFrames(std::vector<FrameArt>(4));
    room->addChild(closeup);
    stage().addChild(room);
    auto other = std::make_shared<Shape>();
    stage().addChild(other);

    int frameTicks = 0, stageMoves = 0, delayed = 0, otherTicks = 0;
    closeup->addEventListener(Event::ENTER_FRAME, [&](Event*) { ++frameTicks; });
    // The listener sits on the stage, outside the room, but names the closeup as its owner.
    // Cancelling the room has to find it through that owner.
    stage().addEventListener(MouseEvent::MOUSE_MOVE, [&](Event*) { ++stageMoves; }, closeup.get());
    Tween::delayedCall(0.5, [&] { ++delayed; }, room.get());
    // No owner is given here; this tween belongs to the subtree through its target.
    Tween::to(closeup.get(), 1, {{"x", 100}});
    closeup->gotoAndPlay(1);
    other->addEventListener(Event::ENTER_FRAME, [&](Event*) { ++otherTicks; });
    Tween::to(other.get(), 0.5, {{"x", 100}});
    h.frames(2);
    int frame = closeup->currentFrame();
    double x = closeup->x();

    // The room stays on the stage, so whatever stops from here on does so because of the
    // cancelling and not because of removal.
    room->cancelSubtree();
    h.frames(60);
    // A move after the cancelling would raise stageMoves if the closeup's handler were still on
    // the stage.
    h.move(10, 10);
    EXPECT_EQ(frameTicks, 2);
    EXPECT_EQ(stageMoves, 0);
    EXPECT_EQ(delayed, 0);
    EXPECT_EQ(closeup->x(), x);
    EXPECT_EQ(closeup->currentFrame(), frame);
    // The 2 ticks before the cancelling and the 60 after it: the sibling outside the room missed
    // none.
    EXPECT_EQ(otherTicks, 62);
    EXPECT_EQ(other->x(), 100);

    // dropping it afterwards touches nothing freed
    room->removeFromParent();
    room.reset();
    closeup.reset();
    EXPECT_NO_THROW(h.frames(5));
}
