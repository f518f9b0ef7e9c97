/*
 * Checks the panel of six buttons and six lamps: which lamps a button changes, that every pattern
 * can be reached, and what happens once all are lit. Patterns are strings of 0 and 1 with lamp 1
 * first, read from the lamps and written straight to them. A fully lit panel ignores its buttons
 * for good, so a test that needs more clicks must start a new run.
 */
#include <queue>
#include <set>

#include "Room19Fixture.h"

namespace room19test {

struct NavRun : Room19Run {
    NavRun() {
        open(4);
        press(*c4().nav_puzzle_btn);
    }
    r19::NavPuzzle& p() { return nav(); }
    void click(int k) { press(*p().buttons[k - 1]); }
    std::string pattern() {
        std::string s;
        for (int k = 1; k <= r19::NavPuzzle::COUNT; ++k) s += p().lit(k) ? '1' : '0';
        return s;
    }
    void setPattern(const std::string& s) {
        // Sets the lamps without a click, so no sound or solving follows from it. The string needs
        // a character for each lamp.
        for (int k = 1; k <= r19::NavPuzzle::COUNT; ++k) p().lamps[k - 1]->setVisible(s[k - 1] == '1');
    }
};

TEST(Room19Nav, EachButtonFlipsItsLamps) {
    struct Case {
        std::string before;
        int button;
        std::string after;
    };
    const Case cases[] = {
        {"000000", 1, "110000"}, {"000000", 2, "011001"}, {"000000", 3, "001001"},
        {"000000", 4, "010100"}, {"000000", 5, "000110"}, {"000000", 6, "000101"},
        // b1 sets lamp 2 to the opposite of lamp 4, whatever lamp 2 showed
        {"010000", 1, "110000"}, {"000100", 1, "100100"}, {"010100", 1, "100100"}, {"100000", 1, "010000"},
    };
    for (const auto& c : cases) {
        NavRun run;
        run.setPattern(c.before);
        auto from = run.mark();
        run.click(c.button);
        EXPECT_EQ(run.pattern(), c.after) << c.before << " b" << c.button;
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"ButtonPlastic"}) << c.before << " b" << c.button;
    }
}

// Searches breadth first from the dark panel, trying each button on each pattern found; six lamps
// give 2 to the 6th, or 64 patterns.
TEST(Room19Nav, EveryPatternCanBeReached) {
    std::set<std::string> seen{"000000"};
    std::queue<std::string> todo;
    todo.push("000000");
    auto run = std::make_unique<NavRun>();
    bool reachedLit = false;
    while (!todo.empty()) {
        auto at = todo.front();
        todo.pop();
        for (int b = 1; b <= r19::NavPuzzle::COUNT; ++b) {
            // Restores the pattern under study, since the click before this one has changed the
            // lamps.
            run->setPattern(at);
            run->click(b);
            auto now = run->pattern();
            // a lit panel takes no more clicks: go on with a fresh one
            if (now == "111111") {
                reachedLit = true;
                // The old run must go first: a plain assignment would build the new one while the
                // old still existed.
                run.reset();  // one game at a time
                run = std::make_unique<NavRun>();
            } else if (seen.insert(now).second) todo.push(now);
        }
    }
    // The lit pattern is never queued, because nothing can be clicked from it, so it is counted
    // here.
    if (reachedLit) seen.insert("111111");
    EXPECT_EQ(seen.size(), 64u);
}

TEST(Room19Nav, OnlyAFullClickCounts) {
    NavRun run;
    run.pressAndSlideOff(*run.p().buttons[0]);
    EXPECT_EQ(run.pattern(), "000000");
}

TEST(Room19Nav, AllSixLitShowTheChart) {
    NavRun run;
    run.click(1);
    run.click(3);
    auto from = run.mark();
    // Clicks 1, 3 and 5 lead from 110000 through 111001 to 111111.
    run.click(5);
    EXPECT_EQ(run.pattern(), "111111");
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"ButtonPlastic", "Sound2"}));
    run.click(2);
    EXPECT_EQ(run.pattern(), "111111");
    run.h().seconds(0.7);
    EXPECT_TRUE(run.p().hider->visible());
    EXPECT_TRUE(run.c4().screen_off->visible());
    run.h().seconds(0.15);
    EXPECT_FALSE(run.p().hider->visible());
    EXPECT_FALSE(run.c4().screen_off->visible());
    // hidden and shown again, it stays lit and dead
    run.back();
    EXPECT_FALSE(run.p().visible());
    run.press(*run.c4().nav_puzzle_btn);
    EXPECT_TRUE(run.p().visible());
    run.click(4);
    EXPECT_EQ(run.pattern(), "111111");
}

}  // namespace room19test
