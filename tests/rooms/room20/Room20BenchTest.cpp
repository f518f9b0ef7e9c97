#include "Room20Fixture.h"

using namespace room20test;

namespace {
bool above(runtime::DisplayObject& a, runtime::DisplayObject& b) {
    auto* p = dynamic_cast<runtime::Container*>(a.parent());
    return p && p == b.parent() && p->getChildIndex(&a) > p->getChildIndex(&b);
}
}  // namespace

// The page on top is the one hintToggle names, from the first showing on: a
// turn that leaves the same page on top would look like a dead button.
TEST(Room20Bench, HintPagesStartWithTheFirstOnTopAndEachTurnBringsTheOther) {
    Room20Run run;
    run.open(3);
    auto& c3 = run.c3();
    run.press(*c3.hint_btn);
    ASSERT_TRUE(c3.hint_closeup->visible());
    for (int turn = 0; turn < 3; ++turn) {
        bool first = c3.hintToggle == 0;
        EXPECT_EQ(c3.hintToggle, turn % 2) << turn;
        EXPECT_EQ(above(*c3.bigHint1, *c3.bigHint2), first) << turn;
        EXPECT_EQ(above(*c3.hint1, *c3.hint2), first) << turn;
        EXPECT_TRUE(above(*c3.pageBtn, first ? *c3.bigHint1 : *c3.bigHint2)) << turn;
        auto from = run.mark();
        run.press(*c3.pageBtn);
        EXPECT_EQ(run.playedSince(from, "Paper"), 1);
    }
}
