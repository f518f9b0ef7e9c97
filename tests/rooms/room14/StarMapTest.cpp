/*
 * Checks a star map on which pressing stars one after another draws lines between them, and a
 * fixed figure of six joins solves it. The first press joins nothing; after that, a join not made
 * before uses up one of six attempts. When none are left, presses are ignored for a short pause
 * and then the map is wiped, whether or not the figure was right. Only the hint that appears tells
 * a solved map from a spent one.
 */
#include "Room14Fixture.h"

namespace room14test {

namespace {

struct StarRun : Room14Run {
    StarRun() { open(4); }
};

}  // namespace

TEST(Room14StarMap, TheFigureIsSolvedByItsSixJoinsAsOneWalk) {
    // Solved and Spent have both used all six attempts, while Going still has one left.
    enum Outcome { Solved, Spent, Going };
    struct Case {
        const char* what;
        std::vector<int> presses;
        Outcome outcome;
    };
    // The joins wanted are 14-7, 7-10, 10-5, 5-9, 9-12 and 12-3, in either direction. With a wrong
    // join among the figure's stars, 9-3 stands in for 9-12, so the sixth attempt is spent with
    // one join still missing.
    const Case cases[] = {
        {"along the figure", {14, 7, 10, 5, 9, 12, 3}, Solved},
        {"backwards", {3, 12, 9, 5, 10, 7, 14}, Solved},
        {"with a join retraced", {14, 7, 14, 7, 10, 5, 9, 12, 3}, Solved},
        {"from a bend, back over a join", {10, 7, 14, 7, 10, 5, 9, 12, 3}, Solved},
        {"five joins of six", {14, 7, 10, 5, 9, 12}, Going},
        {"a star outside the figure", {1, 14, 7, 10, 5, 9, 12}, Spent},
        {"a wrong join among the figure's stars", {14, 7, 10, 5, 9, 3, 12}, Spent},
        {"a join to close the figure", {14, 7, 10, 5, 9, 12, 14}, Spent},
    };
    for (const auto& c : cases) {
        StarRun run;
        auto from = run.mark();
        run.pressStars(c.presses);
        auto& map = run.c4();
        EXPECT_EQ(run.playedSince(from, "Buttons"), int(c.presses.size())) << c.what;
        EXPECT_EQ(map.attempts, c.outcome == Going ? 1 : 0) << c.what;
        // a press in the pause does nothing
        from = run.mark();
        // A press on the star pressed last is ignored at any time, so a different star is needed
        // for the silence to prove that the pause blocks presses.
        run.pressStars({c.presses.back() == 13 ? 15 : 13});
        EXPECT_EQ(run.soundsSince(from).empty(), c.outcome != Going) << c.what;
        if (c.outcome == Going) continue;

        int lines = run.linesDrawn();
        // The lines must survive 0.45 seconds and be gone by 0.55, which places the wipe at about
        // half a second.
        run.h().seconds(0.45);
        EXPECT_EQ(run.linesDrawn(), lines) << c.what;
        EXPECT_FALSE(map.colors_hint->visible()) << c.what;
        run.h().seconds(0.1);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"selection"}) << c.what;
        EXPECT_EQ(run.linesDrawn(), 0) << c.what;
        EXPECT_EQ(map.colors_hint->visible(), c.outcome == Solved) << c.what;
        EXPECT_EQ(map.attempts, 6) << c.what;
        EXPECT_TRUE(map.starsClicked.empty()) << c.what;
        EXPECT_FALSE(map.wrongStar) << c.what;
        // The cases that get this far all made this join in one direction or the other, so it
        // shows that the wipe forgets joins as well as lines.
        EXPECT_FALSE(map.joined(14, 7)) << c.what;

        // the map works again; the hint stays
        from = run.mark();
        run.pressStars({14, 7});
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Buttons", "Buttons"})) << c.what;
        EXPECT_EQ(map.attempts, 5) << c.what;
        EXPECT_EQ(map.colors_hint->visible(), c.outcome == Solved) << c.what;
    }
}

TEST(Room14StarMap, ARetracedJoinIsDrawnAgainButCostsNothing) {
    StarRun run;
    run.pressStars({14, 7, 14, 7});
    auto& map = run.c4();
    // The lines are 14-7, 7-14 and 14-7 again, but they are one join, so the attempts go only from
    // 6 to 5.
    EXPECT_EQ(run.linesDrawn(), 3);
    EXPECT_EQ(map.attempts, 5);
    EXPECT_EQ(map.curMapPath[14 - 1].paths, 1);
    EXPECT_EQ(map.curMapPath[7 - 1].paths, 1);
    EXPECT_TRUE(map.joined(7, 14));
    EXPECT_EQ(map.starsClicked, (std::vector<int>{14, 7, 14, 7}));
    for (auto& line : map.starMap->graphics().primitives()) {
        EXPECT_EQ(line.kind, runtime::Primitive::Kind::Line);
        EXPECT_EQ(line.color, 0x198EFCu);
        EXPECT_EQ(line.alpha, 1);
        EXPECT_EQ(line.lineWidth, 7);
    }
    auto& first = map.starMap->graphics().primitives().front();
    EXPECT_EQ(first.v, (std::vector<double>{map.stars[13]->x(), map.stars[13]->y(), map.stars[6]->x(),
                                            map.stars[6]->y()}));
}

TEST(Room14StarMap, APressOnTheStarPressedLastDoesNothingAtAll) {
    StarRun run;
    auto& map = run.c4();
    for (auto presses : {std::vector<int>{14, 14}, std::vector<int>{14, 7, 7}}) {
        map.resetStars();
        auto from = run.mark();
        run.pressStars(presses);
        // For 14, 7, 7 the last press is dropped, which leaves two sounds, two stars and one line.
        // For 14, 14 it leaves one sound, one star and no line.
        EXPECT_EQ(run.playedSince(from, "Buttons"), int(presses.size()) - 1);
        EXPECT_EQ(int(map.starsClicked.size()), int(presses.size()) - 1);
        EXPECT_EQ(run.linesDrawn(), int(presses.size()) - 2);
    }
    // a star outside the figure pressed twice is one wrong press, not a join
    map.resetStars();
    run.pressStars({1, 1});
    EXPECT_TRUE(map.wrongStar);
    EXPECT_EQ(map.attempts, 6);
}

TEST(Room14StarMap, TheLinesTakeNoPresses) {
    StarRun run;
    run.pressStars({14, 7});
    // the line ends on star 7's middle, where the press lands
    auto from = run.mark();
    // The line from 14 to 7 also starts at star 14's own position, so this press lands on a line
    // end too and must still reach the star.
    run.pressStars({14});
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Buttons"});
    EXPECT_EQ(run.c4().starsClicked.back(), 14);
}

}  // namespace room14test
