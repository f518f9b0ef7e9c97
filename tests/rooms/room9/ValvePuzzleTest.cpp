/*
 * Plays the valve board of closeup 4 through taps and checks angles, sounds, pins and inventory
 * after each stage. The board starts with valves 2 and 3 standing and two empty sockets; filling
 * both lets the valves turn, and bringing all four to their goal angles ends the play. Room9Run
 * sets the room up anew for a test or a case, and a test must open the closeup and then the board
 * before it can tap a socket.
 */
#include <string>
#include <vector>

#include "Room9Fixture.h"

namespace room9test {

namespace {
// A quarter turn on, as the valves read back.
int turnedOnce(int degrees) {
    // Angles read above -180 and up to 180, so 180 + 90 = 270 comes back as -90, and the next turn
    // gives 0.
    switch (degrees) {
        case 0: return 90;
        case 90: return 180;
        case 180: return -90;
        case -90: return 0;
    }
    ADD_FAILURE() << "not a quarter turn: " << degrees;
    return 0;
}
}  // namespace

TEST(Room9Valves, StartAnglesAreQuarterTurnsNotAllOnTheGoal) {
    Room9Run run;
    auto& b = run.board();
    int onGoal = 0;
    for (int k = 1; k <= 4; ++k) {
        double r = b.valves[k - 1]->rotation();
        EXPECT_EQ(r, b.angleOf(k)) << k;
        EXPECT_EQ(int(r) % 90, 0) << k;
        // The comparison adds 1 for a valve already at its goal. At least one must be off, or the
        // board would begin solved.
        onGoal += b.angleOf(k) == ValvePuzzle::goal[k - 1];
    }
    EXPECT_LT(onGoal, 4);
    EXPECT_FALSE(b.valves[0]->visible());
    EXPECT_FALSE(b.valves[3]->visible());
    EXPECT_FALSE(b.puzzleActive);
}

// Either valve fits either socket; btn_v1 shows v1 and pin1, btn_v2 shows v4 and pin4.
TEST(Room9Valves, EachSocketTakesEitherValve) {
    struct Case {
        bool second;  // btn_v2
        std::string type;
    };
    const Case cases[] = {
        {false, "ItemValve1Room9"}, {false, "ItemValve2Room9"}, {true, "ItemValve1Room9"}, {true, "ItemValve2Room9"}};
    for (const auto& c : cases) {
        Room9Run run;
        run.takeValves();
        run.open(4);
        run.tap(*run.c4().puzzle_btn);
        auto& b = run.board();
        auto& socket = c.second ? b.btn_v2 : b.btn_v1;
        // Valves are numbered from 1 but stored from 0: btn_v2 reveals valve 4, which is index 3.
        auto& valve = *b.valves[c.second ? 3 : 0];
        auto& pin = c.second ? run.c4().pin4 : run.c4().pin1;
        auto& otherPin = c.second ? run.c4().pin1 : run.c4().pin4;
        std::string label = std::string(c.second ? "btn_v2" : "btn_v1") + " with " + c.type;
        run.select(c.type);
        auto from = run.mark();
        run.tap(*socket);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"MetalRotate"}) << label;
        EXPECT_FALSE(socket->visible()) << label;
        EXPECT_TRUE(valve.visible()) << label;
        EXPECT_TRUE(pin->visible()) << label;
        EXPECT_FALSE(otherPin->visible()) << label;
        // The used valve leaves the inventory and the selection falls back to "na"; one filled
        // socket does not start the turning.
        EXPECT_FALSE(run.has(c.type)) << label;
        EXPECT_EQ(Inventory::getSelectedType(), "na") << label;
        EXPECT_FALSE(b.puzzleActive) << label;
    }
}

TEST(Room9Valves, SocketsRefuseAnythingButAValve) {
    for (const char* selected : {"", "key_room9", "hammer"}) {
        Room9Run run;
        run.open(4);
        run.tap(*run.c4().puzzle_btn);
        // Both items are held in each pass, so the final list can be compared whichever one is
        // selected, and a refused item must still be there.
        run.give("key_room9");
        run.give("hammer");
        if (*selected) run.select(selected);
        auto& b = run.board();
        auto from = run.mark();
        run.tap(*b.btn_v1);
        run.tap(*b.btn_v2);
        EXPECT_TRUE(run.soundsSince(from).empty()) << selected;
        EXPECT_TRUE(b.btn_v1->visible() && b.btn_v2->visible()) << selected;
        EXPECT_FALSE(b.valves[0]->visible() || b.valves[3]->visible()) << selected;
        EXPECT_FALSE(run.c4().pin1->visible() || run.c4().pin4->visible()) << selected;
        EXPECT_EQ(run.items(), (std::vector<std::string>{"key_room9", "hammer"})) << selected;
    }
}

TEST(Room9Valves, ValvesTurnOnlyOnceBothSocketsAreFilled) {
    Room9Run run;
    run.takeValves();
    run.open(4);
    run.tap(*run.c4().puzzle_btn);
    auto& b = run.board();
    auto tapStandingValves = [&] {
        auto from = run.mark();
        run.tap(*b.valves[1]);
        run.tap(*b.valves[2]);
        return run.soundsSince(from);
    };
    const int v2 = b.angleOf(2), v3 = b.angleOf(3);
    EXPECT_TRUE(tapStandingValves().empty());
    run.select("ItemValve1Room9");
    run.tap(*b.btn_v1);
    EXPECT_TRUE(tapStandingValves().empty());
    EXPECT_EQ(b.angleOf(2), v2);
    EXPECT_EQ(b.angleOf(3), v3);
    run.select("ItemValve2Room9");
    run.tap(*b.btn_v2);
    EXPECT_TRUE(b.puzzleActive);
    EXPECT_EQ(tapStandingValves(), (std::vector<std::string>{"MetalRotate", "MetalRotate"}));
    // Valve 2 was tapped three times, but the two taps before the second socket was filled must
    // not count, leaving one quarter turn.
    EXPECT_EQ(b.angleOf(2), turnedOnce(v2));
}

TEST(Room9Valves, FourTapsBringAValveBackToItsStart) {
    Room9Run run;
    run.setValves();
    auto& b = run.board();
    // Each valve goes full circle before the next is touched, so the other three stand at their
    // start angles and the board must not solve midway.
    for (int k = 1; k <= 4; ++k) {
        int start = b.angleOf(k);
        std::vector<int> seen;
        for (int i = 0; i < 4; ++i) {
            run.tap(*b.valves[k - 1]);
            seen.push_back(b.angleOf(k));
            EXPECT_EQ(b.valves[k - 1]->rotation(), b.angleOf(k)) << k;
            EXPECT_GT(b.angleOf(k), -180) << k;
            EXPECT_LE(b.angleOf(k), 180) << k;
        }
        EXPECT_EQ(seen.back(), start) << k;
        EXPECT_EQ(seen[0], turnedOnce(start)) << k;
    }
    EXPECT_FALSE(run.c4().valveComplete);
}

// The board is solved on whichever tap brings the last valve to its way.
TEST(Room9Valves, SolvedOnTheTapThatBringsAllFourHome) {
    // Each order taps valves 1 and 3 once and valves 2 and 4 twice, but ends on a different valve:
    // 4, 1, then 2.
    const std::vector<std::vector<int>> orders = {{1, 2, 2, 3, 4, 4}, {4, 4, 3, 2, 2, 1}, {2, 4, 1, 4, 3, 2}};
    for (const auto& order : orders) {
        Room9Run run;
        run.setValves();
        auto& b = run.board();
        for (size_t i = 0; i + 1 < order.size(); ++i) {
            run.tap(*b.valves[order[i] - 1]);
            ASSERT_FALSE(run.c4().valveComplete) << "early, at tap " << i + 1;
        }
        // The mark is set after the other taps, so the turn and then the solving sound must both
        // come from this last one.
        auto from = run.mark();
        run.tap(*b.valves[order.back() - 1]);
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"MetalRotate", "TechnoMulti"}));
        EXPECT_TRUE(run.c4().valveComplete);
        EXPECT_FALSE(b.puzzleActive);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(b.angleOf(k), ValvePuzzle::goal[k - 1]) << k;
        // it stays open, and its valves are dead
        EXPECT_TRUE(b.visible());
        from = run.mark();
        for (auto& v : b.valves) run.tap(*v);
        EXPECT_TRUE(run.soundsSince(from).empty());
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(b.angleOf(k), ValvePuzzle::goal[k - 1]) << k;
    }
}

TEST(Room9Valves, ReopeningPutsTheBoardOnTopAtY50WithoutCopies) {
    Room9Run run;
    auto& c4 = run.c4();
    EXPECT_EQ(c4.valvePuzzle->parent(), nullptr);
    run.open(4);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(run.tap(*c4.puzzle_btn)) << i;
        EXPECT_EQ(c4.getChildAt(c4.numChildren() - 1), c4.valvePuzzle.get()) << i;
        int copies = 0;
        for (auto& ch : c4.children()) copies += ch->name() == "valvePuzzle";
        EXPECT_EQ(copies, 1) << i;
        EXPECT_EQ(c4.valvePuzzle->y(), 50) << i;
        run.back();
        // A new top child forces the next opening to lift the board again; without it the board
        // could pass by staying where it was.
        c4.addChild(std::make_shared<runtime::Sprite>());
    }
    run.back();
    // listeners wired once: a socket takes one valve and plays once
    run.takeValves();
    run.open(4);
    run.tap(*c4.puzzle_btn);
    run.select("ItemValve1Room9");
    auto from = run.mark();
    run.tap(*run.board().btn_v1);
    EXPECT_EQ(run.playedSince(from, "MetalRotate"), 1);
    EXPECT_TRUE(run.has("ItemValve2Room9"));
}

}  // namespace room9test
