/*
 * Turns the cards of the matching board in closeup 1 and follows the turn through firstOpen and
 * secondOpen, which hold card numbers counted from 1 and stand at -1 between turns. A turn is two
 * cards and a pause: a pair stays face up, a wrong pair goes back, and taps during the pause do
 * not count. The last tests play all six pairs, after which the cards give way to the key part.
 */
#include <functional>

#include "Room8Fixture.h"

namespace room8test {

// Each card shows its own face, read from all the digits of its name.
TEST(Room8NotesBoard, EachCardTurnsUpItsOwnFace) {
    // Equal faces make a pair: the 6 stands at cards 1 and 7, the 5 at cards 11 and 12. Reading
    // just the first digit of 10, 11 or 12 would give card 1's face, 6, instead of 1, 5 and 5.
    const int faces[CloseupRoom8_1::CARDS] = {6, 4, 2, 4, 1, 3, 6, 2, 3, 1, 5, 5};
    for (int k = 1; k <= CloseupRoom8_1::CARDS; ++k) {
        Room8Run run;
        run.openBoard();
        ASSERT_EQ(run.card(k).currentFrame(), CloseupRoom8_1::BACK) << "p" << k;
        auto from = run.mark();
        ASSERT_TRUE(run.tap(run.card(k))) << "p" << k;
        EXPECT_EQ(run.card(k).currentFrame(), faces[k - 1]) << "p" << k;
        EXPECT_EQ(run.c1().firstOpen, k) << "p" << k;
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Insert"}) << "p" << k;
    }
}

TEST(Room8NotesBoard, TapsThatDoNotCount) {
    struct Case {
        const char* what;
        std::vector<int> before;  // cards turned first; 0: a pause of 0.4 s
        double wait;              // seconds after them
        int tapped;
    };
    // The waits fall inside the pauses: 0.7 s is short of a wrong pair's 0.8 s, and 0.2 s is short
    // of a pair's 0.3 s. In the last row card 1 is already open, so it must remain the first card
    // after the tap on 11.
    const Case cases[] = {
        {"the turn's first card again", {3}, 0, 3},
        {"a third card during a wrong pair", {1, 2}, 0.7, 5},
        {"a third card just after a pair", {11, 12}, 0.2, 5},
        {"a card of a pair found before", {11, 12, 0}, 0, 12},
        {"a card of a pair found before, as the turn's second", {11, 12, 0, 1}, 0, 11},
    };
    for (const auto& c : cases) {
        Room8Run run;
        run.openBoard();
        for (int k : c.before)
            if (k) run.turn(k);
            else run.h().seconds(0.4);
        run.h().seconds(c.wait);
        // The state is read just before the tap and compared with itself afterwards, so the rows
        // need not spell out the expected numbers.
        int first = run.c1().firstOpen, second = run.c1().secondOpen, frame = run.card(c.tapped).currentFrame();
        auto from = run.mark();
        ASSERT_TRUE(run.tap(run.card(c.tapped))) << c.what;
        EXPECT_TRUE(run.soundsSince(from).empty()) << c.what;
        EXPECT_EQ(run.c1().firstOpen, first) << c.what;
        EXPECT_EQ(run.c1().secondOpen, second) << c.what;
        EXPECT_EQ(run.card(c.tapped).currentFrame(), frame) << c.what;
    }
}

TEST(Room8NotesBoard, AWrongPairTurnsBackAfterItsPauseAPairStaysUp) {
    struct Case {
        int a, b;
        bool pair;
        double pause;  // until the next turn may start
        bool closeBoard;
    };
    const Case cases[] = {
        {1, 2, false, 0.8, false},
        {1, 7, true, 0.3, false},
        // the board closed during the pause: the cards still turn back
        {5, 6, false, 0.8, true},
    };
    for (const auto& c : cases) {
        std::string label = "p" + std::to_string(c.a) + ", p" + std::to_string(c.b);
        Room8Run run;
        run.openBoard();
        run.turn(c.a);
        run.turn(c.b);
        EXPECT_EQ(run.c1().secondOpen, c.b) << label;
        if (c.closeBoard) run.back();
        // The pause is bracketed by 0.05 s on either side: a wrong pair is looked at after 0.75 s,
        // still face up, and again after 0.85 s, turned back.
        run.h().seconds(c.pause - 0.05);
        EXPECT_EQ(run.c1().secondOpen, c.b) << label;
        EXPECT_NE(run.card(c.a).currentFrame(), CloseupRoom8_1::BACK) << label;
        run.h().seconds(0.1);
        EXPECT_EQ(run.c1().firstOpen, -1) << label;
        EXPECT_EQ(run.c1().secondOpen, -1) << label;
        for (int k : {c.a, c.b})
            EXPECT_EQ(run.card(k).currentFrame() == CloseupRoom8_1::BACK, !c.pair) << label << ": p" << k;
        if (c.closeBoard) run.press(*run.c1().btn_activate_puzzle);
        // a wrong pair's cards answer again; a pair's do not
        auto from = run.mark();
        run.turn(c.a);
        EXPECT_EQ(run.playedSince(from, "Insert"), c.pair ? 0 : 1) << label;
    }
}

TEST(Room8NotesBoard, TheSixthPairShowsTheKeyPart) {
    Room8Run run;
    run.openBoard();
    run.turnPairs(5);
    // The extra second gives any delayed work of the fifth pair time to show itself before the key
    // part is checked to be hidden.
    run.h().seconds(1);
    EXPECT_FALSE(run.c1().key_part2->visible()) << "five pairs";
    EXPECT_TRUE(run.card(1).visible());
    run.turn(11);
    run.turn(12);
    // The board counts as solved at the second card of the last pair, while the key part appears
    // only 0.7 s later; the checks at 0.65 s and 0.75 s bracket that moment.
    EXPECT_TRUE(run.c1().boardSolved());
    run.h().seconds(0.65);
    EXPECT_FALSE(run.c1().key_part2->visible());
    auto from = run.mark();
    run.h().seconds(0.1);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Insert"});
    for (int k = 1; k <= CloseupRoom8_1::CARDS; ++k) EXPECT_FALSE(run.card(k).visible()) << "p" << k;
    EXPECT_TRUE(run.c1().key_part2->visible());
    EXPECT_TRUE(run.c1().secret_comp->visible());
    EXPECT_TRUE(run.c1().item->visible());
    EXPECT_FALSE(run.c1().mic_open->visible());
}

TEST(Room8NotesBoard, TheEmptiedBoardDoesNotOpenAgain) {
    Room8Run run;
    run.openBoard();
    // The helper waits 0.4 s after the last pair and 0.4 s more, 0.8 s in all, so the key part is
    // already up to be tapped.
    run.solveBoard();
    ASSERT_TRUE(run.tap(*run.c1().key_part2));
    EXPECT_TRUE(run.c1().mic_open->visible());
    EXPECT_TRUE(run.c1().notes_puzzle->visible()) << "it stays up until the back step";
    run.back();
    ASSERT_FALSE(run.c1().notes_puzzle->visible());
    auto from = run.mark();
    // With the part taken and the view closed, the same button that opened the board must now do
    // nothing, not even click.
    ASSERT_TRUE(run.tap(*run.c1().btn_activate_puzzle));
    EXPECT_FALSE(run.c1().notes_puzzle->visible());
    EXPECT_TRUE(run.soundsSince(from).empty());
}

}  // namespace room8test
