/*
 * Tests how the closeups of room 10 open over one another and close again. run.shown() lists the
 * open ones from bottom to top, and the tests compare it, the clicks and the back button after
 * each step. Going back from a closeup with a parent opens that parent on top and leaves the old
 * one beneath, while going back from one without a parent closes everything and returns to the
 * scene. A button leading forward takes that back step first, which explains stacks such as {3, 1,
 * 4}.
 */
#include <functional>

#include "Room10Fixture.h"

namespace room10test {

using quorvel::Main;

TEST(Room10Navigation, BackClimbsToTheParentCloseup) {
    struct Case {
        int opened, parent;  // parent 0: the scene
    };
    // Closeup 4 has parent 3, so one step back shows {4, 3}. Closeup 10 has none and returns
    // straight to the scene.
    const Case cases[] = {{1, 0}, {2, 0}, {3, 1}, {4, 3}, {5, 1}, {6, 1}, {7, 1}, {8, 7}, {9, 2}, {10, 0}};
    for (const auto& c : cases) {
        Room10Run run;
        run.open(c.opened);
        ASSERT_EQ(run.shown(), std::vector<int>{c.opened});
        auto from = run.mark();
        run.back();
        if (c.parent == 0) {
            EXPECT_TRUE(run.shown().empty()) << c.opened;
            EXPECT_FALSE(Main::backBtn) << c.opened;
            EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"}) << c.opened;
        } else {
            // the parent opens over the closeup it leaves, which stays beneath
            EXPECT_EQ(run.shown(), (std::vector<int>{c.opened, c.parent})) << c.opened;
            // currentCloseup counts from 0 while the closeups are numbered from 1, so closeup 3 is
            // stored as 2.
            EXPECT_EQ(run.scene().currentCloseup, c.parent - 1) << c.opened;
            EXPECT_TRUE(Main::backBtn) << c.opened;
            // One click for the step back and one for the parent opening.
            EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Click", "Click"})) << c.opened;
        }
    }
}

TEST(Room10Navigation, ForwardStepsGoThroughTheBackStep) {
    struct Case {
        const char* what;
        int from;
        std::function<runtime::DisplayObject&(Room10Run&)> button;
        std::vector<int> shown;  // bottom first, afterwards
        int clicks;
    };
    // From closeup 1 the back step empties the stack with one click and the target opens with
    // another, leaving just {3}. From closeup 3 the back step itself makes two clicks and leaves
    // {3, 1}; opening 4 makes it three.
    const Case cases[] = {
        {"overview to drawers", 1, [](Room10Run& r) -> runtime::DisplayObject& { return *r.c1().btn3; }, {3}, 2},
        {"overview to stand", 1, [](Room10Run& r) -> runtime::DisplayObject& { return *r.c1().btn5; }, {5}, 2},
        {"overview to container", 1, [](Room10Run& r) -> runtime::DisplayObject& { return *r.c1().btn6; }, {6}, 2},
        {"overview to safe", 1, [](Room10Run& r) -> runtime::DisplayObject& { return *r.c1().btn7; }, {7}, 2},
        {"back of the stand to its door", 10, [](Room10Run& r) -> runtime::DisplayObject& { return *r.c10().btn5; },
         {5}, 2},
        {"machine to slots", 2, [](Room10Run& r) -> runtime::DisplayObject& { return *r.c2().btn9; }, {9}, 2},
        // from closeup 3 the back step first shows the overview
        {"drawers to blocks", 3, [](Room10Run& r) -> runtime::DisplayObject& { return *r.c3().puzzleBtn; },
         {3, 1, 4}, 3},
    };
    for (const auto& c : cases) {
        Room10Run run;
        run.open(c.from);
        auto from = run.mark();
        run.press(c.button(run));
        EXPECT_EQ(run.shown(), c.shown) << c.what;
        EXPECT_EQ(run.playedSince(from, "Click"), c.clicks) << c.what;
        EXPECT_EQ(run.scene().currentCloseup, c.shown.back() - 1) << c.what;
        EXPECT_TRUE(Main::backBtn) << c.what;
    }
}

// A closeup appears in the stack at most once: opening it again lifts it from its place. Thus back
// from 4 turns {3, 1, 4} into {1, 4, 3}, and back from 3 lifts 1 to the top. The last step clears
// all three, not just the top one.
TEST(Room10Navigation, ACloseupOpenedAgainMovesToTheTop) {
    Room10Run run;
    run.open(3);
    run.press(*run.c3().puzzleBtn);
    ASSERT_EQ(run.shown(), (std::vector<int>{3, 1, 4}));
    run.back();
    EXPECT_EQ(run.shown(), (std::vector<int>{1, 4, 3}));
    run.back();
    EXPECT_EQ(run.shown(), (std::vector<int>{4, 3, 1}));
    run.back();
    EXPECT_TRUE(run.shown().empty());
    EXPECT_FALSE(Main::backBtn);
}

TEST(Room10Navigation, TheDialLockClosesBeforeTheContainer) {
    Room10Run run;
    run.open(6);
    run.press(*run.c6().cover);
    ASSERT_TRUE(run.dials().visible());
    auto from = run.mark();
    // The dials lie inside closeup 6 and are no entry of the stack, so the first step back hides
    // them and leaves the stack alone. The single click shows that no parent was opened.
    run.back();
    EXPECT_FALSE(run.dials().visible());
    EXPECT_EQ(run.shown(), std::vector<int>{6});
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
    run.back();
    EXPECT_EQ(run.shown(), (std::vector<int>{6, 1}));
}

}  // namespace room10test
