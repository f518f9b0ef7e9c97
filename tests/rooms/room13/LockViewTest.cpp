/*
 * Presses the symbols of a three-stage lock and compares its lamps, lit symbols and counter with
 * what each sequence should leave. Stage 1 takes 3, 4, 5, 6, stage 2 takes 1, 2, 7, 8 and stage 3
 * takes 1, 4, 5, 6, and a stage counts only once the one before it is entered. Later tests cover
 * reopening the view, the hint number the stages raise in c6, and the case that opens after the
 * third stage.
 */
#include "Room13Fixture.h"

namespace room13test {

namespace {

// Zero is free for this because the symbols are numbered from 1.
constexpr int PAUSE = 0;  // in a press list: the 0.9 s after which a stage's symbols are cleared

// The whole visible state in one value, so that a single comparison also catches a symbol or lamp
// that should not be lit.
struct LockState {
    std::array<bool, 3> lamps;
    std::vector<int> lit;
    int counter;
    bool operator==(const LockState&) const = default;
};

LockState stateOf(Room13Run& run) {
    auto& l = run.lock();
    LockState s{{l.lamps[0]->visible(), l.lamps[1]->visible(), l.lamps[2]->visible()}, {}, l.counter};
    // Symbols are collected in ascending order, whatever the order of the presses: 8, 7, 2, 1
    // reads back as 1, 2, 7, 8. Expected lists have to be written that way.
    for (int k = 1; k <= r13::LockView::KEYS; ++k)
        if (l.lit(k)) s.lit.push_back(k);
    return s;
}

void play(Room13Run& run, const std::vector<int>& presses) {
    for (int k : presses)
        if (k == PAUSE) run.h().seconds(0.9);
        else run.pressKeys({k});
}

}  // namespace

TEST(Room13Lock, StagesOpenOneAfterAnother) {
    struct Case {
        const char* what;
        std::vector<int> presses;
        LockState after;
        int flashlights;
    };
    // The counter holds the symbols lit towards the current stage. Entering a stage sets it to 0
    // at once, though the symbols stay lit until the pause ends. The flashlight sound plays once
    // for each stage entered and once when a fifth symbol clears the lock.
    const Case cases[] = {
        {"stage 1 in any order", {6, 5, 4, 3}, {{true, false, false}, {3, 4, 5, 6}, 0}, 1},
        {"a lit symbol pressed again is not counted", {3, 3, 4}, {{false, false, false}, {3, 4}, 2}, 0},
        {"four symbols without a stage", {3, 4, 5, 7}, {{false, false, false}, {3, 4, 5, 7}, 4}, 0},
        {"a fifth symbol clears them all", {3, 4, 5, 7, 8}, {{false, false, false}, {}, 0}, 1},
        {"stage 2's symbols before stage 1", {1, 2, 7, 8}, {{false, false, false}, {1, 2, 7, 8}, 4}, 0},
        {"stage 3's symbols before stage 1", {1, 4, 5, 6}, {{false, false, false}, {1, 4, 5, 6}, 4}, 0},
        {"the stage's symbols are cleared after a pause", {3, 4, 5, 6, PAUSE}, {{true, false, false}, {}, 0}, 1},
        {"stage 1's symbols again after stage 1", {3, 4, 5, 6, PAUSE, 3, 4, 5, 6},
         {{true, false, false}, {3, 4, 5, 6}, 4}, 1},
        {"stage 3's symbols before stage 2", {3, 4, 5, 6, PAUSE, 1, 4, 5, 6},
         {{true, false, false}, {1, 4, 5, 6}, 4}, 1},
        {"stage 2 after stage 1", {3, 4, 5, 6, PAUSE, 8, 7, 2, 1}, {{true, true, false}, {1, 2, 7, 8}, 0}, 2},
        {"all three", {3, 4, 5, 6, PAUSE, 1, 2, 7, 8, PAUSE, 1, 4, 5, 6}, {{true, true, true}, {1, 4, 5, 6}, 0}, 3},
        // in the pause after stage 1 its symbols are still lit: stage 2's four
        // symbols enter stage 2, and with 4, 5 and 6 still lit stage 3 at once
        {"stage 2's symbols in the pause after stage 1", {3, 4, 5, 6, 1, 2, 7, 8},
         {{true, true, true}, {1, 2, 3, 4, 5, 6, 7, 8}, 0}, 3},
        // the pause's clear also takes what was lit in it
        {"presses in the pause are cleared with it", {3, 4, 5, 6, 1, 2, PAUSE}, {{true, false, false}, {}, 0}, 1},
    };
    for (const auto& c : cases) {
        Room13Run run;
        run.openLock();
        auto from = run.mark();
        play(run, c.presses);
        EXPECT_EQ(stateOf(run), c.after) << c.what;
        EXPECT_EQ(run.playedSince(from, "flashlight"), c.flashlights) << c.what;
        int presses = 0;
        // Every press clicks, even one that is not counted: 3, 3, 4 gives three clicks and a
        // counter of 2.
        for (int k : c.presses) presses += k != PAUSE;
        EXPECT_EQ(run.playedSince(from, "Click"), presses) << c.what;
        auto& l = run.lock();
        // Stages are entered in order, so the number of lamps names the active one: one lamp means
        // only lockActive2 is set, and three lamps mean none is.
        int entered = c.after.lamps[0] + c.after.lamps[1] + c.after.lamps[2];
        EXPECT_EQ(l.lockActive1, entered == 0) << c.what;
        EXPECT_EQ(l.lockActive2, entered == 1) << c.what;
        EXPECT_EQ(l.lockActive3, entered == 2) << c.what;
        // The lights in c4 have to match the lamps inside the lock view.
        for (int n = 0; n < 3; ++n) EXPECT_EQ(run.c4().lights[n]->visible(), c.after.lamps[n]) << c.what;
    }
}

TEST(Room13Lock, ShowingItAgainClearsTheSymbols) {
    Room13Run run;
    run.openLock();
    run.pressKeys({3, 4});
    run.back();
    EXPECT_EQ(run.lock().counter, 2);  // kept while it is closed
    run.press(*run.c4().lock_view_btn);
    EXPECT_EQ(stateOf(run), (LockState{{false, false, false}, {}, 0}));
    // A count of 2 surviving the reopening would reach 4 on the second press, and symbol 5 would
    // then clear the lock as a fifth one.
    run.pressKeys({3, 4, 5, 6});
    EXPECT_FALSE(run.lock().lockActive1);
}

TEST(Room13Lock, TheStagesMoveTheMagnifierOn) {
    struct Case {
        int stages, hintNumberBefore, hintNumberAfter;
    };
    // the lock raises it only while it is behind
    const Case cases[] = {{1, 1, 2}, {2, 1, 3}, {1, 2, 2}, {2, 3, 3}, {3, 1, 3}};
    for (const auto& c : cases) {
        Room13Run run;
        auto& c6 = run.c6();
        c6.hintNumber = c.hintNumberBefore;
        // Shown by hand first, so that the test can tell whether the lock hides it.
        c6.indicator_bg->setVisible(true);
        run.openLock();
        run.enterStages(c.stages);
        // The reset request and the hidden indicator go with a real change of number, so neither
        // may happen when the number was already high enough.
        bool moved = c.hintNumberAfter != c.hintNumberBefore;
        EXPECT_EQ(c6.hintNumber, c.hintNumberAfter) << c.stages << " from " << c.hintNumberBefore;
        EXPECT_EQ(c6.resetRequired, moved) << c.stages << " from " << c.hintNumberBefore;
        EXPECT_EQ(c6.indicator_bg->visible(), !moved) << c.stages << " from " << c.hintNumberBefore;
    }
}

TEST(Room13Lock, TheThirdStageOpensTheCaseOnce) {
    Room13Run run;
    run.openLock();
    auto from = run.mark();
    // stages 2 and 3 on one press, then the case
    run.pressKeys({3, 4, 5, 6, 1, 2, 7, 8});
    // Time for the lock view to close. It is gone afterwards, so the checks below read c4 and not
    // the lock.
    run.h().seconds(2);
    // Two stages entered on one press must still open the case a single time.
    EXPECT_EQ(run.playedSince(from, "ArrowHit"), 1);
    EXPECT_FALSE(run.c4().lockView);
    EXPECT_TRUE(run.c4().objRoom13->visible());
    EXPECT_FALSE(run.c4().lock_view_btn->visible());
}

}  // namespace room13test
