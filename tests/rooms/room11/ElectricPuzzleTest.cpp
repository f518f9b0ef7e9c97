/*
 * Tests the lamp puzzle of room 11: which lamps each button changes, what counts as a click, and
 * what follows once all seven are lit. LampPuzzle opens closeup 1 with the puzzle showing and
 * turns its lamps into a string of 0s and 1s. Buttons and lamps are numbered from 1 here but
 * stored from index 0.
 */
#include "Room11Fixture.h"

namespace room11test {

using quorvel::rooms::room11::ElectricPuzzle;

struct LampPuzzle : Room11Run {
    LampPuzzle() {
        open(1);
        // Shown directly, so the tests need none of the steps that lead to the puzzle in play.
        puzzle().setVisible(true);
    }
    ElectricPuzzle& puzzle() { return *c1().electricPuzzle; }
    void click(int k) { press(*puzzle().buttons[k - 1]); }
    std::string pattern() {
        std::string s;
        for (int k = 1; k <= ElectricPuzzle::COUNT; ++k) s += puzzle().lit(k) ? '1' : '0';
        return s;
    }
};

struct LampCase {
    std::vector<int> clicks;
    std::string lit;  // lamps 1..7 after the clicks
};

TEST(Room11LampPuzzle, ClicksChangeTheirLampsAndTheIndicatorsFollow) {
    // Each row starts from dark lamps. Button 1 toggles lamp 1 and makes lamp 2 the opposite of
    // lamp 4, so after button 4 has lit lamps 2 and 4 it darkens lamp 2, giving 1001000. The
    // others toggle a fixed set, so {2, 2} ends dark.
    const LampCase cases[] = {
        {{1}, "1100000"},
        {{2}, "1110000"},
        {{3}, "0110000"},
        {{4}, "0101000"},
        {{5}, "0001100"},
        {{6}, "0001010"},
        {{7}, "1000001"},
        // b1 sets lamp 2 from lamp 4 instead of toggling it
        {{1, 1}, "0100000"},
        {{4, 1}, "1001000"},  // lamp 2 was lit
        {{5, 1}, "1001100"},  // lamp 2 was dark
        {{2, 2}, "0000000"},
        {{1, 2, 4, 5, 6, 7}, "1111111"},
    };
    for (const auto& c : cases) {
        LampPuzzle run;
        for (int k : c.clicks) run.click(k);
        std::string trail;
        for (int k : c.clicks) trail += "b" + std::to_string(k) + " ";
        EXPECT_EQ(run.pattern(), c.lit) << trail;
        for (int k = 1; k <= ElectricPuzzle::COUNT; ++k) {
            // Each lamp has an on and an off clip, and exactly one of them may show.
            EXPECT_EQ(run.puzzle().onLights[k - 1]->visible(), run.puzzle().lit(k)) << trail << "on" << k;
            EXPECT_EQ(run.puzzle().offLights[k - 1]->visible(), !run.puzzle().lit(k)) << trail << "off" << k;
        }
    }
}

TEST(Room11LampPuzzle, OnlyAFullClickCounts) {
    LampPuzzle run;
    // Index 1 is button 2, the one clicked properly below. Releasing away from it must change
    // nothing.
    run.pressAndSlideOff(*run.puzzle().buttons[1]);
    EXPECT_EQ(run.pattern(), "0000000");
    auto from = run.mark();
    run.click(2);
    EXPECT_EQ(run.pattern(), "1110000");
    EXPECT_TRUE(run.playedSince(from, "Robotic"));
}

TEST(Room11LampPuzzle, SolvingOpensTheInnerDoorAfterAPause) {
    LampPuzzle run;
    // Leaves 0111110; button 7 then toggles lamps 1 and 7 and lights the rest.
    for (int k : {1, 2, 4, 5, 6}) run.click(k);
    auto from = run.mark();
    run.click(7);
    EXPECT_TRUE(run.playedSince(from, "Sound2"));
    // the buttons are dead from the solving click on
    run.click(3);
    EXPECT_EQ(run.pattern(), "1111111");
    run.h().seconds(0.7);
    EXPECT_TRUE(run.c1().door_closed->visible());

    run.h().seconds(0.15);
    auto& c = run.c1();
    EXPECT_TRUE(run.playedSince(from, "DoorSciFi"));
    EXPECT_FALSE(c.door_closed->visible());
    EXPECT_FALSE(c.panel_door_closed->visible());
    EXPECT_FALSE(c.start_state->visible());
    EXPECT_FALSE(c.wire_puzzle_btn->visible());
    EXPECT_TRUE(c.cage_closeup_btn->visible());
    EXPECT_FALSE(c.electricPuzzle->visible());
    // The puzzle is taken off the display list as well as hidden.
    EXPECT_EQ(c.electricPuzzle->parent(), nullptr);
}

}  // namespace room11test
