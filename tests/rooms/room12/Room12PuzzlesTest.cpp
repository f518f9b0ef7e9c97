/*
 * Checks the two logic puzzles of room 12 move by move: the nine knobs that lock the drawer in
 * closeup 2 and the four-by-four pump panel in closeup 4. Single moves are compared with tables of
 * expected states, then known solutions are played to their last press. The tests also follow what
 * a solution sets off, its timing, and that a solved puzzle ignores further presses.
 */
#include <set>

#include "Room12Fixture.h"

namespace room12test {

using Grid = r12::CloseupRoom12_4::Grid;

namespace {
// Reduces the lock to the set of knobs standing at 90 degrees, numbered from 0 row by row.
std::set<int> knobsAt90(Room12Run& run) {
    std::set<int> s;
    for (int k = 0; k < 9; ++k)
        if (run.c2().knobs[k]->rotation() == 90) s.insert(k);
    return s;
}
}  // namespace

// ---- the drawer's knob lock

TEST(Room12Knobs, AKnobTurnsItselfAndTheOthersOfItsRowAndColumn) {
    struct Case {
        int knob;
        std::set<int> turned;
    };
    // Knob 4 is the centre: its row is 3, 4, 5 and its column 1, 4, 7, so five knobs turn.
    const Case cases[] = {
        {0, {0, 1, 2, 3, 6}},
        {4, {1, 3, 4, 5, 7}},
        {8, {2, 5, 6, 7, 8}},
        {5, {2, 3, 4, 5, 8}},
    };
    const std::set<int> start = {0, 5, 7};
    for (const auto& c : cases) {
        Room12Run run;
        run.showKnobs();
        auto from = run.mark();
        run.pressKnobs({c.knob});
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"}) << c.knob;
        std::set<int> expected;
        // A turned knob changes between 0 and 90, so a knob ends at 90 if it is in exactly one of
        // the two sets. For knob 0 the start {0, 5, 7} becomes {1, 2, 3, 5, 6, 7}: knob 0 drops
        // out, and 1, 2, 3 and 6 join.
        for (int k = 0; k < 9; ++k)
            if (start.count(k) != c.turned.count(k)) expected.insert(k);
        EXPECT_EQ(knobsAt90(run), expected) << c.knob;
        EXPECT_TRUE(run.c2().drawerPuzzle->visible()) << c.knob;
    }
}

TEST(Room12Knobs, AllNineAlikeOpenTheDrawerEitherWay) {
    struct Case {
        std::vector<int> presses;
        double angle;
    };
    // From {0, 5, 7}, knob 1 gives {1, 2, 4, 5} and knob 6 then adds the other five, so all stand
    // at 90. Pressing 0, 5 and 7 empties the set instead, and all at 0 opens the drawer as well.
    const Case cases[] = {
        {{1, 6}, 90}, {{2, 3}, 90}, {{4, 8}, 90}, {{0, 5, 7}, 0}, {{1, 7, 8}, 0},
    };
    for (const auto& c : cases) {
        Room12Run run;
        run.showKnobs();
        // Holds back the last press, to show that the lock is still closed until then.
        std::vector<int> first(c.presses.begin(), c.presses.end() - 1);
        run.pressKnobs(first);
        EXPECT_TRUE(run.c2().lock->visible()) << c.angle;
        run.pressKnobs({c.presses.back()});
        EXPECT_TRUE(run.c2().knobsAligned()) << c.angle;
        for (auto& k : run.c2().knobs) EXPECT_EQ(k->rotation(), c.angle) << k->name();
        EXPECT_FALSE(run.c2().lock->visible()) << c.angle;
    }
}

TEST(Room12Knobs, TheDrawerOpensThenTheLockHidesAndTheKnobsAreDead) {
    Room12Run run;
    run.showKnobs();
    run.pressKnobs({1, 6});
    auto& c = run.c2();
    EXPECT_FALSE(c.unlock_puzzle_btn->visible());
    EXPECT_FALSE(c.lock->visible());
    EXPECT_FALSE(c.drawer_view_closed->visible());
    EXPECT_TRUE(c.screwdriver->visible());

    // the knobs no longer answer while the lock is still shown
    auto from = run.mark();
    run.pressKnobs({4});
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_EQ(knobsAt90(run).size(), 9u);

    // The slide must start between 0.25 and 0.35 seconds after the mark, and the lock view must be
    // gone by 0.85. The drawer behind it has already changed at the solving press.
    run.h().seconds(0.25);
    EXPECT_EQ(run.playedSince(from, "HeavySlide"), 0);
    run.h().seconds(0.1);
    EXPECT_EQ(run.playedSince(from, "HeavySlide"), 1);
    EXPECT_TRUE(c.drawerPuzzle->visible());
    EXPECT_TRUE(c.drawer_closed->visible());
    run.h().seconds(0.5);
    EXPECT_FALSE(c.drawerPuzzle->visible());
    EXPECT_FALSE(c.drawer_closed->visible());
    EXPECT_TRUE(c.drawer_closeup->visible());
}

// ---- the pump panel

TEST(Room12Pump, AButtonTurnsItsRowRightOrItsColumnUp) {
    struct Case {
        int btn;
        Grid after;
    };
    // Buttons 1 to 4 shift rows, 5 to 8 shift columns, and what leaves one end comes in at the
    // other. Button 1 turns the top row 1 1 2 2 into 2 1 1 2; button 5 turns the first column 1 2
    // 2 2 into 2 2 2 1.
    const Case cases[] = {
        {1, {{{2, 1, 1, 2}, {2, 1, 1, 2}, {2, 1, 2, 1}, {2, 2, 1, 1}}}},
        {2, {{{1, 1, 2, 2}, {2, 2, 1, 1}, {2, 1, 2, 1}, {2, 2, 1, 1}}}},
        {3, {{{1, 1, 2, 2}, {2, 1, 1, 2}, {1, 2, 1, 2}, {2, 2, 1, 1}}}},
        {4, {{{1, 1, 2, 2}, {2, 1, 1, 2}, {2, 1, 2, 1}, {1, 2, 2, 1}}}},
        {5, {{{2, 1, 2, 2}, {2, 1, 1, 2}, {2, 1, 2, 1}, {1, 2, 1, 1}}}},
        {6, {{{1, 1, 2, 2}, {2, 1, 1, 2}, {2, 2, 2, 1}, {2, 1, 1, 1}}}},
        {7, {{{1, 1, 1, 2}, {2, 1, 2, 2}, {2, 1, 1, 1}, {2, 2, 2, 1}}}},
        {8, {{{1, 1, 2, 2}, {2, 1, 1, 1}, {2, 1, 2, 1}, {2, 2, 1, 2}}}},
    };
    for (const auto& c : cases) {
        Room12Run run;
        run.showPump();
        auto from = run.mark();
        run.pressButtons({c.btn});
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Buttons"}) << c.btn;
        EXPECT_EQ(run.c4().frames(), c.after) << "btn" << c.btn;
        // four turns bring it back
        run.pressButtons({c.btn, c.btn, c.btn});
        // Each row and column has four places, so one press and three more come full circle.
        EXPECT_EQ(run.c4().frames(), r12::CloseupRoom12_4::START) << "btn" << c.btn;
    }
}

TEST(Room12Pump, TheButtonsWaitForTheCover) {
    Room12Run run;
    run.showPanel();
    auto& c = run.c4();
    // the buttons lie under the panel's cover, which answers only once unbolted
    for (auto& b : c.btn) {
        auto from = run.mark();
        run.press(*b);
        EXPECT_TRUE(run.soundsSince(from).empty()) << b->name();
    }
    for (auto& e : c.elec) EXPECT_FALSE(e->visible());
    EXPECT_TRUE(c.panel_cover->visible());
}

TEST(Room12Pump, SevenTurnsDrainThePoolAndNothingElse) {
    Room12Run run;
    run.showPump();
    auto& c = run.c4();
    // These six leave two tiles wrong, both in the second column. The last press of button 6 moves
    // that column from 1 2 2 1 to 2 2 1 1, giving two rows of 2 above two rows of 1.
    run.pressButtons({1, 4, 7, 7, 3, 6});
    EXPECT_TRUE(run.scene().water->visible());
    auto from = run.mark();
    run.pressButtons({6});
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Buttons", "Freeze"}));
    EXPECT_TRUE(r12::CloseupRoom12_4::drained(c.frames()));
    EXPECT_FALSE(run.scene().water->visible());
    // The water is drawn in the scene and again in closeup 3, so draining has to hide both.
    EXPECT_FALSE(run.c3().water->visible());
    EXPECT_TRUE(run.c3().bg->visible());
    EXPECT_TRUE(c.status_empty->visible());
    EXPECT_FALSE(c.status_full->visible());
    EXPECT_TRUE(c.panel_puzzle->visible());
    EXPECT_TRUE(c.pipe->visible());

    // solved for good
    auto grid = c.frames();
    from = run.mark();
    // Without the lock on a solved panel, these presses would shift a row and a column and spoil
    // the drained state.
    run.pressButtons({2, 5});
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_EQ(c.frames(), grid);

    // the panel keeps its state when closed and shown again
    run.back();
    run.press(*c.pool_puzzle_btn);
    EXPECT_EQ(c.frames(), grid);
    EXPECT_FALSE(c.panel_cover->visible());
}

}  // namespace room12test
