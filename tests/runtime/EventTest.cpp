/*
 * Checks how events reach their listeners: the order of calls, what may change while a dispatch
 * runs, how failures and vanished owners are handled, and how events bubble through the display
 * tree. The plain tests dispatch on a bare Object and compare the lines the listeners logged. The
 * Bubbling tests nest two boxes on the fixture's stage and press the pointer on the inner one, so
 * that hit testing, bubbling and local coordinates work together.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Fixture.h"
#include "runtime/Library.h"
#include "runtime/Runtime.h"
#include "runtime/Trace.h"

using namespace runtime;
using rtest::box;

namespace {

// An object whose method listeners write into a log.
class Listener : public Object {
public:
    explicit Listener(rtest::Log& log, std::string name) : log_(log), name_(std::move(name)) {}
    void onA(Event*) { log_(name_ + ".a"); }
    void onB(Event*) { log_(name_ + ".b"); }

private:
    // Held by reference, so the log has to be declared before the listeners that write to it.
    rtest::Log& log_;
    std::string name_;
};

}  // namespace

TEST(Events, OrderOfAddingAndNoDoubles) {
    rtest::Log log;
    Object target;
    Listener one(log, "one"), two(log, "two");
    // two is added before one, so the expected order can come only from the order of adding. A
    // listener is identified by event type, object and method together: the same three again
    // change nothing, a different method makes a separate entry.
    target.addEventListener("x", &two, &Listener::onA);
    target.addEventListener("x", &one, &Listener::onA);
    target.addEventListener("x", &two, &Listener::onA);  // again: no effect
    target.addEventListener("x", &one, &Listener::onB);  // another method: another listener
    Event e("x");
    target.dispatchEvent(e);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"two.a", "one.a", "one.b"}));
    EXPECT_TRUE(target.hasEventListener("x", &one, &Listener::onB));

    log.lines.clear();
    // Removing gives up the place in the order, so the same listener added again goes behind the
    // two of one.
    target.removeEventListener("x", &two, &Listener::onA);
    target.addEventListener("x", &two, &Listener::onA);  // re-added: now last
    Event f("x");
    target.dispatchEvent(f);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"one.a", "one.b", "two.a"}));
}

TEST(Events, RemovingAndAddingDuringDispatch) {
    rtest::Log log;
    Object target;
    // Declared before the first listener because that one captures it by reference. It gets its
    // value from the registration further down and is read only when the event runs.
    size_t second = 0;
    target.addEventListener("x", [&](Event*) {
        log("first");
        target.removeEventListener("x", second);                       // not run this time
        target.addEventListener("x", [&](Event*) { log("added"); });  // waits for the next event
    });
    second = target.addEventListener("x", [&](Event*) { log("second"); });
    Event e("x");
    target.dispatchEvent(e);
    // Both changes were made in mid-dispatch, yet they act differently: the removal counts at
    // once, so "second" is missing, while the added listener isn't called by the event that added
    // it.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"first"}));
    log.lines.clear();
    target.removeAllListeners();
    EXPECT_FALSE(target.hasEventListener("x"));
}

TEST(Events, ReentrantDispatchOfTheSameType) {
    rtest::Log log;
    Object target;
    int depth = 0;
    target.addEventListener("x", [&](Event* e) {
        log("in " + e->data.value("n", std::string()));
        // Only the first call sends the inner event, since depth is 1 by the time the listener is
        // entered again; without this check the recursion would have no end.
        if (depth++ == 0) {
            Event inner("x");
            inner.data["n"] = "inner";
            target.dispatchEvent(inner);
        }
        log("out " + e->data.value("n", std::string()));
    });
    target.addEventListener("x", [&](Event* e) { log("next " + e->data.value("n", std::string())); });
    Event outer("x");
    outer.data["n"] = "outer";
    target.dispatchEvent(outer);
    // The inner event runs through both listeners before the outer one goes on. Each dispatch must
    // therefore keep its own position in the list, or "next outer" would be lost or repeated.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"in outer", "in inner", "out inner", "next inner", "out outer",
                                                   "next outer"}));
}

TEST(Events, AFailingListenerStopsOnlyItself) {
    // The trace is shared by the whole process, so lines from earlier tests would spoil the count
    // of two below.
    clearTrace();
    rtest::Log log;
    Object target;
    target.addEventListener("x", [&](Event*) { Library::get().create("NoSuchSymbolAnywhere"); });
    // An int isn't derived from std::exception, so a dispatcher catching only that type would let
    // it through and the third listener would never run.
    target.addEventListener("x", [&](Event*) { throw 42; });
    target.addEventListener("x", [&](Event*) { log("ran"); });
    Event e("x");
    EXPECT_NO_THROW(target.dispatchEvent(e));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"ran"}));
    ASSERT_EQ(traceLines().size(), 2u);
    EXPECT_NE(traceLines()[0].find("NoSuchSymbolAnywhere"), std::string::npos);
}

TEST(Events, OwnersBoundTheLifeOfListeners) {
    rtest::Log log;
    Object target;
    auto owner = std::make_unique<Object>();
    // The last argument names an owner, and the listener goes when the owner does. Method
    // listeners need no such argument: the object whose method is called is the owner, as with the
    // member listener below.
    target.addEventListener("x", [&](Event*) { log("owned"); }, owner.get());
    {
        Listener l(log, "member");
        target.addEventListener("x", &l, &Listener::onA);
    }  // the member listener's object is gone
    owner.reset();
    Event e("x");
    target.dispatchEvent(e);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(target.hasEventListener("x"));

    auto cancelled = std::make_unique<Object>();
    target.addEventListener("x", [&](Event*) { log("cancelled"); }, cancelled.get());
    // The owner is still alive here: cancelling its scheduled work also drops the listeners it
    // owns on other objects.
    cancelled->cancelScheduled();
    Event f("x");
    target.dispatchEvent(f);
    EXPECT_TRUE(log.lines.empty());
}

TEST(Events, AListenerMayDropItsOwnTarget) {
    rtest::Log log;
    auto target = std::make_unique<Object>();
    // The target is destroyed while it is still going through its listeners. The dispatch may not
    // touch it afterwards, and the remaining listener is dropped instead of being called.
    target->addEventListener("x", [&](Event*) { target.reset(); });
    target->addEventListener("x", [&](Event*) { log("after"); });
    Event e("x");
    target->dispatchEvent(e);
    EXPECT_EQ(target, nullptr);
    EXPECT_TRUE(log.lines.empty());
}

class Bubbling : public rtest::RuntimeTest {
protected:
    void SetUp() override {
        // inner covers 150 to 250 on the stage in both directions. The press at (160, 170) used by
        // these tests is therefore (10, 20) in inner and (60, 70) in outer.
        outer = box("outer", 100, 100, 300, 300);
        inner = box("inner", 50, 50, 100, 100);
        stage().addChild(outer);
        outer->addChild(inner);
        for (auto* o : std::vector<DisplayObject*>{&stage(), outer.get(), inner.get()})
            o->addEventListener(MouseEvent::MOUSE_DOWN, [this, o](Event* e) {
                auto* me = static_cast<MouseEvent*>(e);
                // Writes "target@current x,y". The target stays the same along the whole path,
                // while the current object and the local coordinates are set anew for each step.
                log(static_cast<DisplayObject*>(e->target)->name() + "@" +
                    static_cast<DisplayObject*>(e->currentTarget)->name() + " " + std::to_string(int(me->localX)) +
                    "," + std::to_string(int(me->localY)));
                // stopAt is read when the event arrives, so a test can choose the stopping object
                // after SetUp has registered the listeners.
                if (o->name() == stopAt) e->stopPropagation();
            });
        stage().setName("stage");
    }
    std::shared_ptr<Container> outer, inner;
    std::string stopAt;
};

TEST_F(Bubbling, FromTheTargetThroughItsParentsToTheStage) {
    h.down(160, 170);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"inner@inner 10,20", "inner@outer 60,70", "inner@stage 160,170"}));
}

TEST_F(Bubbling, StopPropagationEndsAfterTheCurrentObject) {
    stopAt = "outer";
    // Sits on the object that stops the event and is added after the stopping listener. It still
    // runs, because stopPropagation spares the other listeners of the same object; only the stage
    // hears nothing.
    outer->addEventListener(MouseEvent::MOUSE_DOWN, [this](Event*) { log("outer again"); });
    h.down(160, 170);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"inner@inner 10,20", "inner@outer 60,70", "outer again"}));
}

TEST_F(Bubbling, StopImmediatePropagationEndsAtOnce) {
    inner->addEventListener(MouseEvent::MOUSE_DOWN, [this](Event*) { log("inner again"); });
    // Clears the fixture's listeners and the "inner again" one just added, leaving only the two
    // registered below on inner. The stage keeps its listener, so the empty log shows that
    // bubbling ended as well.
    outer->removeAllListeners();
    inner->removeAllListeners();
    inner->addEventListener(MouseEvent::MOUSE_DOWN, [](Event* e) { e->stopImmediatePropagation(); });
    inner->addEventListener(MouseEvent::MOUSE_DOWN, [this](Event*) { log("never"); });
    h.down(160, 170);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Bubbling, CustomEventsCarryTheirRecordAndBubbleOnlyWhenAsked) {
    std::string got;
    outer->addEventListener("itemSelected", [&](Event* e) { got += e->data.value("itemId", "?"); });
    // Events don't bubble unless the second constructor argument says so, so outer's listener
    // misses this one although inner is its child.
    Event quiet("itemSelected");
    quiet.data["itemId"] = "ItemKeyRoom1";
    inner->dispatchEvent(quiet);
    EXPECT_EQ(got, "");
    Event loud("itemSelected", true);
    loud.data["itemId"] = "ItemKeyRoom1";
    inner->dispatchEvent(loud);
    EXPECT_EQ(got, "ItemKeyRoom1");
    EXPECT_EQ(loud.target, inner.get());
}

TEST_F(Bubbling, ListenerRemovingItsObjectDuringBubblingIsSafe) {
    // Runs after the fixture's listener on inner. Removing the object and dropping the test's
    // pointer leaves the running dispatch as what holds it, and the later listeners still read its
    // name through the event's target.
    inner->addEventListener(MouseEvent::MOUSE_DOWN, [this](Event*) {
        inner->removeFromParent();
        inner.reset();  // the dispatch keeps it alive until it is done
    });
    h.down(160, 170);
    EXPECT_EQ(inner, nullptr);
    // the path was fixed when the event started
    EXPECT_EQ(log.lines.back(), "inner@stage 160,170");
}
