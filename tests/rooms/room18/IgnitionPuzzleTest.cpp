/*
 * Plays the ignition puzzle of closeup 4 against the simulated clock: fuses in, start pressed, a
 * show of lights, then the same order pressed on the sockets. A show takes one second a light, so
 * the tests wait the sequence's length plus 0.1 s before answering. Half a second after a round's
 * last right answer the next show begins by itself, while a wrong answer goes back to round 1 and
 * waits for the start button. The same counter follows the lights during a show and the right
 * answers after it.
 */
#include "Room18Fixture.h"

namespace room18test {

namespace {
using Ignition = r18::IgnitionPuzzle;

// The cockpit open in closeup 4, the fuses in the inventory.
struct IgnitionRun : Room18Run {
    // Leaves the fuses held but unselected and the ignition overlay open, the state the tests
    // below start from.
    IgnitionRun() {
        give("Room18Fuses");
        open(4);
        press(*c4().cockpit_btn);
    }
    void insertFuses(int socket = 1) {
        // Selecting an item that is already selected deselects it, so the selection is checked
        // first.
        if (Inventory::getSelectedType() != "Room18Fuses") select("Room18Fuses");
        press(*ignition().sockets[socket - 1]);
    }
    void pressStart() { press(*ignition().start_btn); }
    // The fuses in, start pressed and round r's show sat through: its answers are open.
    void reachAnswers(int round = 1) {
        insertFuses();
        pressStart();
        passRounds(round - 1);
        // Round 1 has 4 lights, so its answers open after 4.1 s. For a later round passRounds has
        // already waited out the half second before this show.
        h().seconds(Ignition::SEQUENCES[round - 1].size() + 0.1);
    }
    double lit(int k) { return ignition().lights[k - 1]->alpha(); }
};
}  // namespace

TEST(Room18Ignition, TheFusesGoInFromAnySocketOnce) {
    for (int k = 1; k <= 3; ++k) {
        IgnitionRun run;
        run.select("Room18Fuses");
        auto from = run.mark();
        run.insertFuses(k);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Insert"}) << k;
        EXPECT_TRUE(run.ignition().fusesInstalled) << k;
        EXPECT_FALSE(run.has("Room18Fuses")) << k;
        for (auto& f : run.ignition().fuses) EXPECT_TRUE(f->visible()) << k << " " << f->name();
        // the sockets take no more fuses
        run.hold("Room18Fuses");
        from = run.mark();
        // k % 3 is the index of the next socket round: socket 2 after 1, 3 after 2 and 1 after 3,
        // so the second set is tried on a socket not pressed before.
        run.press(*run.ignition().sockets[k % 3]);
        EXPECT_TRUE(run.soundsSince(from).empty()) << k;
        EXPECT_TRUE(run.has("Room18Fuses")) << k;
    }
}

// Run twice, because a refused start must leave the button working and must not begin a show:
// after a second the counter is still 0 and light 1 still unlit.
TEST(Room18Ignition, StartWithoutTheFusesOnlyGrumbles) {
    IgnitionRun run;
    for (int n = 0; n < 2; ++n) {
        auto from = run.mark();
        run.pressStart();
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"ButtonPlastic", "ToyCarNoMove"}));
        run.h().seconds(1);
        EXPECT_FALSE(run.ignition().on_switch->visible());
        EXPECT_EQ(run.ignition().counter, 0);
        EXPECT_DOUBLE_EQ(run.lit(1), Ignition::UNLIT);
    }
}

TEST(Room18Ignition, TheShowLightsOneLightASecond) {
    IgnitionRun run;
    run.insertFuses();
    auto from = run.mark();
    run.pressStart();
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"ButtonPlastic"});
    EXPECT_TRUE(run.ignition().on_switch->visible());
    EXPECT_FALSE(run.ignition().off_switch->visible());
    // round 1 is lights 1, 1, 2, 3: each brightens from 0.6 s into its second and is dark again at its end
    struct Moment {
        double at;
        int light;
        bool bright;
        int clicks;  // "UICLICK" so far
    };
    const Moment moments[] = {
        {0.55, 1, false, 0}, {0.78, 1, true, 1},  {1.05, 1, false, 1}, {1.78, 1, true, 2},
        {2.78, 2, true, 3},  {2.78, 1, false, 3}, {3.78, 3, true, 4},  {4.05, 3, false, 4},
    };
    double now = 0;
    for (auto m : moments) {
        // Waits only the difference from the moment before. The two checks at 2.78 s thus fall on
        // the same instant: light 2 bright while light 1 is dark.
        run.h().seconds(m.at - now);
        now = m.at;
        if (m.bright)
            EXPECT_GT(run.lit(m.light), 0.7) << m.at << " light " << m.light;
        else
            EXPECT_NEAR(run.lit(m.light), Ignition::UNLIT, 1e-9) << m.at << " light " << m.light;
        EXPECT_EQ(run.playedSince(from, "UICLICK"), m.clicks) << m.at;
    }
}

TEST(Room18Ignition, NothingAnswersDuringAShowOrARoundsEnd) {
    IgnitionRun run;
    run.insertFuses();
    run.pressStart();
    run.h().seconds(1.5);
    auto from = run.mark();
    run.press(*run.ignition().sockets[0]);
    run.pressStart();
    EXPECT_TRUE(run.soundsSince(from).empty());
    // The show has reached its second light and the ignored socket press has not moved the
    // counter.
    EXPECT_EQ(run.ignition().counter, 2);

    // 1.5 s and 2.6 s make 4.1 s, just past the end of the four-light show.
    run.h().seconds(2.6);
    run.answer({1, 1, 2, 3});
    // the half second before round 2
    from = run.mark();
    run.press(*run.ignition().sockets[2]);
    run.pressStart();
    EXPECT_TRUE(run.soundsSince(from).empty());
    // and the start stays dead while answering
    run.h().seconds(5.6);
    from = run.mark();
    run.pressStart();
    EXPECT_TRUE(run.soundsSince(from).empty());
}

TEST(Room18Ignition, ARightAnswerPressesItsFuseAndAWrongOneStartsOver) {
    IgnitionRun run;
    run.reachAnswers();
    auto& ig = run.ignition();
    auto from = run.mark();
    run.press(*ig.sockets[0]);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"UICLICK"});
    EXPECT_EQ(ig.counter, 1);
    EXPECT_EQ(ig.target_fuse, "l1");
    // The fuse is fully down 0.1 s after the press and back at rest by 0.25 s.
    run.h().seconds(0.1);
    EXPECT_NEAR(ig.fuses[0]->y(), Ignition::FUSE_PRESSED, 1e-9);
    run.h().seconds(0.15);
    EXPECT_NEAR(ig.fuses[0]->y(), Ignition::FUSE_REST, 1e-9);

    from = run.mark();
    run.press(*ig.sockets[2]);  // light 1 came second, not 3
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"UICLICK", "ButtonPlastic"}));
    EXPECT_EQ(ig.target_fuse, "l3");
    EXPECT_EQ(ig.counter, 0);
    EXPECT_EQ(ig.currentRound, 1);
    EXPECT_FALSE(ig.on_switch->visible());
    EXPECT_TRUE(ig.off_switch->visible());
    EXPECT_TRUE(ig.fusesInstalled);
    // the sockets wait for the start again
    from = run.mark();
    run.press(*ig.sockets[0]);
    EXPECT_TRUE(run.soundsSince(from).empty());
    run.pressStart();
    run.h().seconds(4.1);
    run.answer({1, 1, 2, 3});
    // The fourth right answer leaves the counter at 4; the next round has not begun yet.
    EXPECT_EQ(ig.counter, 4);
}

TEST(Room18Ignition, ARoundsEndTurnsItsMarkerAndPlaysTheNextAtOnce) {
    IgnitionRun run;
    run.reachAnswers();
    auto& ig = run.ignition();
    run.answer({1, 1, 2, 3});
    auto from = run.mark();
    run.h().seconds(0.5);
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"ScrewSwitches", "ButtonPlastic"}));
    EXPECT_EQ(ig.currentRound, 2);
    EXPECT_EQ(ig.roundLimit, 5);
    EXPECT_EQ(ig.combo1, Ignition::SEQUENCES[1]);
    run.h().seconds(0.55);
    EXPECT_NEAR(ig.markers[0]->rotation(), Ignition::MARKER_PASSED, 1e-9);
    for (int m = 1; m < 4; ++m) EXPECT_DOUBLE_EQ(ig.markers[m]->rotation(), 0) << m + 1;
    // The waits since round 2 began add up to 0.55 + 0.23 = 0.78 s, the moment at which a show's
    // first light is checked as bright.
    run.h().seconds(0.23);
    EXPECT_GT(run.lit(3), 0.7) << "round 2 opens with light 3";
}

TEST(Room18Ignition, AMissOnRoundFoursLastLightTurnsEveryMarkerBack) {
    IgnitionRun run;
    run.reachAnswers(4);
    auto& ig = run.ignition();
    auto seq = Ignition::SEQUENCES[3];
    run.answer(std::vector<int>(seq.begin(), seq.end() - 1));
    // Picks a light that differs from the last one: 3 if the round ends on 1, otherwise 1.
    run.answer({seq.back() == 1 ? 3 : 1});
    EXPECT_EQ(ig.currentRound, 1);
    EXPECT_EQ(ig.roundLimit, 4);
    EXPECT_EQ(ig.combo1, Ignition::SEQUENCES[0]);
    run.h().seconds(0.6);
    for (auto& m : ig.markers) EXPECT_NEAR(m->rotation(), 0, 1e-9) << m->name();
    EXPECT_FALSE(run.scene().jeepStarted);
}

TEST(Room18Ignition, TwentyTwoRightAnswersStartTheJeepAndLeaveThePuzzleDead) {
    IgnitionRun run;
    run.insertFuses();
    run.pressStart();
    int answers = 0;
    for (int r = 1; r <= Ignition::ROUNDS; ++r) {
        auto& seq = Ignition::SEQUENCES[r - 1];
        run.h().seconds(seq.size() + 0.1);
        run.answer(seq);
        answers += int(seq.size());
        // The wait is left out after the last round so that the half second before its end sound
        // can be measured below.
        if (r < Ignition::ROUNDS) run.h().seconds(0.5);
    }
    EXPECT_EQ(answers, 22);
    auto from = run.mark();
    run.h().seconds(0.49);
    EXPECT_EQ(run.playedSince(from, "ScrewSwitches"), 0);
    run.h().seconds(0.02);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"ScrewSwitches"});
    // The round ends 0.5 s after the last answer and the jeep starts 0.8 s later, at 1.3 s. These
    // waits look at 0.49, 0.51, 1.29 and 1.31 s.
    run.h().seconds(0.78);
    EXPECT_FALSE(run.scene().jeepStarted);
    run.h().seconds(0.02);
    EXPECT_EQ(run.playedSince(from, "carStart"), 1);
    EXPECT_TRUE(run.scene().jeepStarted);
    EXPECT_TRUE(run.ignition().started());

    from = run.mark();
    run.pressStart();
    for (auto& s : run.ignition().sockets) run.press(*s);
    run.h().seconds(2);
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_TRUE(run.ignition().on_switch->visible());
    for (auto& m : run.ignition().markers) EXPECT_NEAR(m->rotation(), Ignition::MARKER_PASSED, 1e-9) << m->name();
}

// The show's clock runs on while the overlay is hidden: 1.5 s open and 2.6 s closed pass the 4 s
// of round 1.
TEST(Room18Ignition, ClosedMidShowThePuzzleGoesOnWhereItStood) {
    IgnitionRun run;
    run.insertFuses();
    run.pressStart();
    run.h().seconds(1.5);
    run.back();
    EXPECT_FALSE(run.ignition().visible());
    run.h().seconds(2.6);
    run.press(*run.c4().cockpit_btn);
    // the show ended while closed: round 1 is answered at once
    run.answer({1, 1, 2, 3});
    run.h().seconds(0.5);
    EXPECT_EQ(run.ignition().currentRound, 2);
}

}  // namespace room18test
