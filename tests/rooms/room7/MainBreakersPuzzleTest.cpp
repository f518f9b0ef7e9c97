/*
 * Taps through the breaker panel of closeup 1 and compares its switches, lamps, needle and sounds
 * with worked-out patterns. Breakers leaves the panel open, live or dark, and each test then marks
 * the sound log, flips switches and reads the state back as strings. The last test follows the
 * clock past the solving press, through the switch-over and the engine start, and then reopens the
 * panel.
 */
#include "Room7Fixture.h"

namespace room7test {

// The breaker panel opened from closeup 1, live (the grid solved) or dark.
struct Breakers : Room7Run {
    explicit Breakers(bool live = true) {
        // solveGrid opens closeup 1 itself, so only the dark branch has to open it; either way
        // closeup 1 is up before btn_puzzle2 is pressed.
        if (live) solveGrid();
        else open(1);
        press(*c1().btn_puzzle2);
    }
    // Switches 1 to 8: 1 on, 0 off.
    std::string switches() {
        std::string s;
        for (int k = 1; k <= MainBreakersPuzzle::SWITCHES; ++k) s += breakers().isOn(k) ? '1' : '0';
        return s;
    }
    // Read from the lamp clips, not from isOn, so a test can catch lamps that disagree with the
    // switches.
    std::string lamps() {
        std::string s;
        for (auto& g : breakers().lamps) s += g->visible() ? '1' : '0';
        return s;
    }
    double needle() { return breakers().arrow->rotation(); }
};

inline std::string trail(const std::vector<int>& presses) {
    std::string s;
    for (int k : presses) s += "s" + std::to_string(k) + " ";
    return s;
}

TEST(Room7Breakers, DarkUntilTheGridIsSolved) {
    Breakers run(false);
    EXPECT_TRUE(run.breakers().lights_off->visible());
    EXPECT_EQ(run.switches(), "11011101");
    EXPECT_EQ(run.lamps(), "11011101");
    EXPECT_DOUBLE_EQ(run.needle(), -17.5);
    auto from = run.mark();
    for (int k = 1; k <= MainBreakersPuzzle::SWITCHES; ++k) run.flip(k);
    EXPECT_EQ(run.switches(), "11011101");
    EXPECT_DOUBLE_EQ(run.needle(), -17.5);
    EXPECT_TRUE(run.soundsSince(from).empty());
}

TEST(Room7Breakers, EachSwitchFlipsItselfAndItsCoupledOnes) {
    struct Case {
        std::vector<int> presses;
        std::string switches;  // 1 to 8
        double needle;
    };
    // The start pattern is 11011101 and one press toggles a fixed set: 1 toggles 1, 7 and 8, which
    // gives 01011110. The needle follows the number of switches on, 35 - 8.75 * on: 5 on give
    // -8.75 and 8 on give -35. Switches 5 and 8 toggle the same pair, so pressing both restores
    // the start.
    const Case cases[] = {
        {{1}, "01011110", -8.75},
        {{2}, "10010101", 0},
        {{3}, "11111001", -17.5},
        {{4}, "11001101", -8.75},
        {{5}, "11010100", 0},
        {{6}, "11001001", 0},
        {{7}, "11111111", -35},
        {{8}, "11010100", 0},
        {{5, 8}, "11011101", -17.5},
        {{1, 2, 3, 4}, "00100010", 17.5},
        {{6, 1, 2, 3, 4, 7}, "00010100", 17.5},  // switch 6 must go an even number of times
    };
    for (const auto& c : cases) {
        Breakers run;
        auto from = run.mark();
        for (int k : c.presses) run.flip(k);
        EXPECT_EQ(run.switches(), c.switches) << trail(c.presses);
        EXPECT_EQ(run.lamps(), c.switches) << trail(c.presses);
        EXPECT_DOUBLE_EQ(run.needle(), c.needle) << trail(c.presses);
        EXPECT_EQ(run.playedSince(from, "Robotic"), int(c.presses.size())) << trail(c.presses);
        EXPECT_FALSE(run.breakers().solved()) << trail(c.presses);
    }
}

TEST(Room7Breakers, AllOffSolvesItInAnyOrder) {
    // The five presses of BREAKERS_SOLUTION together toggle 1, 2, 4, 5, 6 and 8, the six that
    // start on; 3 and 7 are hit twice and stay off. The extra presses of the longer roads cancel
    // out: 5 with 8, and 6 with itself.
    const std::vector<int> roads[] = {
        BREAKERS_SOLUTION,
        {7, 4, 3, 2, 1},
        {5, 8, 1, 2, 3, 4, 7},
        {6, 6, 3, 1, 4, 2, 7},
    };
    for (const auto& road : roads) {
        Breakers run;
        auto from = run.mark();
        for (int k : road) run.flip(k);
        EXPECT_TRUE(run.breakers().solved()) << trail(road);
        EXPECT_EQ(run.switches(), "00000000") << trail(road);
        EXPECT_DOUBLE_EQ(run.needle(), MainBreakersPuzzle::MAX_ANGLE) << trail(road);
        auto sounds = run.soundsSince(from);
        // back() on an empty vector is undefined, so the test has to stop here if nothing sounded.
        ASSERT_FALSE(sounds.empty()) << trail(road);
        EXPECT_EQ(sounds.back(), "Sound1") << trail(road);
    }
}

TEST(Room7Breakers, SolvedItSwitchesOverOnceAfterAPause) {
    Breakers run;
    auto& scene = run.scene();
    auto& c1 = run.c1();
    for (int k : BREAKERS_SOLUTION) run.flip(k);
    auto from = run.mark();
    // dead from the solving press on
    run.flip(1);
    EXPECT_EQ(run.switches(), "00000000");
    // The switch-over is due 0.5 s after the solving press: at 0.45 s nothing may have happened,
    // at 0.55 s the backs have run and the fade is still under way.
    run.h().seconds(0.45);
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_FALSE(scene.backup_power->visible());

    run.h().seconds(0.1);
    // the two backs: the panel, then the closeup
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Click", "Click"}));
    EXPECT_FALSE(run.breakers().visible());
    EXPECT_EQ(run.openCloseup(), nullptr);
    EXPECT_FALSE(quorvel::Main::backBtn);
    EXPECT_TRUE(scene.backup_power->visible());
    EXPECT_LT(scene.backup_power->alpha(), 1);
    // closeup 1 and the scene turn to the backup supply
    EXPECT_FALSE(c1.breaker_on->visible());
    EXPECT_FALSE(c1.breaker_off->visible());
    EXPECT_TRUE(c1.main_on->visible());
    EXPECT_TRUE(scene.smoke1->visible());
    EXPECT_TRUE(scene.sparks_red->visible());
    EXPECT_FALSE(scene.sparks_blue->visible());
    auto& c4 = run.c4();
    EXPECT_TRUE(c4.smoke->visible());
    EXPECT_TRUE(c4.red_power->visible());
    EXPECT_FALSE(c4.blue_power->visible());
    EXPECT_TRUE(c4.pipes_smoke->visible());
    EXPECT_TRUE(c4.power_red_power->visible());
    EXPECT_FALSE(c4.power_blue_power->visible());

    run.h().seconds(0.35);
    EXPECT_DOUBLE_EQ(scene.backup_power->alpha(), 1);
    EXPECT_FALSE(run.engineRunning());
    run.h().seconds(0.2);
    EXPECT_FALSE(c1.main_on->visible());
    EXPECT_TRUE(c1.main_off->visible());
    // engineRunning is false when there is no play, so passing it guarantees that lastPlay below
    // isn't null.
    ASSERT_TRUE(run.engineRunning());
    auto* engine = fixture::lastPlay(run.h(), "CarEngine");
    EXPECT_EQ(engine->loops, 1000);
    EXPECT_DOUBLE_EQ(engine->startMs, 0);
    EXPECT_DOUBLE_EQ(fixture::heard(run.h(), "CarEngine"), 0.6);

    run.h().seconds(3);
    EXPECT_EQ(fixture::plays(run.h(), "CarEngine"), 1);
    EXPECT_TRUE(run.engineRunning());

    // reopened: all off, the needle over, nothing moves
    run.open(1);
    run.press(*c1.btn_puzzle2);
    EXPECT_EQ(run.switches(), "00000000");
    EXPECT_DOUBLE_EQ(run.needle(), 35);
    from = run.mark();
    run.flip(3);
    EXPECT_EQ(run.switches(), "00000000");
    EXPECT_TRUE(run.soundsSince(from).empty());
}

}  // namespace room7test
