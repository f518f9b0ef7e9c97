#include <string>
#include <vector>

#include "Room4Fixture.h"
#include "runtime/Stage.h"

namespace room4test {

// The sliding panels' closeup open, both panels closed.
struct PanelsRun : Room4Run {
    PanelsRun() { open(4); }
    DisplayObject& panel(int k) { return k == 1 ? *c4().part1 : *c4().part2; }
    bool ready(int k) { return k == 1 ? c4().leftReady : c4().rightReady; }
};

namespace {

std::string moves(int k, const std::vector<double>& m) {
    std::string s = "part" + std::to_string(k);
    for (double dx : m) s += " " + std::to_string(int(dx));
    return s;
}

}  // namespace

// Released strictly past its threshold a panel snaps open and counts as ready;
// anywhere else, exactly on the threshold too, it stays where it is.
TEST(Room4Panels, AReleasePastTheThresholdSnapsOpen) {
    struct Case {
        int panel;
        double releasedAt;
        double endsAt;
        bool snaps;
    };
    const Case cases[] = {
        {1, 210, 210, false}, {1, 209.5, 102, true}, {1, 209, 102, true}, {1, 250, 250, false},
        {1, 102, 102, true},  {2, 750, 750, false},  {2, 750.5, 860, true}, {2, 751, 860, true},
        {2, 700, 700, false}, {2, 860, 860, true},
    };
    for (const auto& c : cases) {
        PanelsRun run;
        auto& p = run.panel(c.panel);
        double start = p.x();
        std::string label = "part" + std::to_string(c.panel) + " at " + std::to_string(c.releasedAt);
        run.slide(p, {c.releasedAt - start}, false);
        ASSERT_EQ(p.x(), c.releasedAt) << label;
        double y = p.y();
        auto from = run.mark();
        auto at = run.h().stage().pointer();
        run.h().up(at.x, at.y);
        EXPECT_EQ(run.playedSince(from, "Woodstump"), c.snaps ? 1 : 0) << label;
        EXPECT_EQ(run.ready(c.panel), c.snaps) << label;
        run.h().seconds(0.15);
        if (c.snaps && c.releasedAt != c.endsAt) {
            EXPECT_NE(p.x(), c.endsAt) << label << ": the snap takes 0.3 s";
        }
        run.h().seconds(0.2);
        EXPECT_EQ(p.x(), c.endsAt) << label;
        EXPECT_EQ(p.y(), y) << label;
    }
}

// Each move shifts the panel by the pointer's change since the event before,
// clamped: what the pointer overshoots a bound by is not made up on the way back.
TEST(Room4Panels, MovesShiftThePanelWithinItsBounds) {
    struct Case {
        int panel;
        std::vector<double> moves;
        double x;
    };
    const Case cases[] = {
        {1, {-20, -30}, 243},
        {1, {400}, 293},
        {1, {-1000}, 102},
        {1, {-1000, 50}, 152},
        {1, {-50, 50, -10}, 283},
        {2, {1000}, 860},
        {2, {-400}, 660},
        {2, {1000, -50}, 810},
        {2, {60, 20}, 740},
    };
    for (const auto& c : cases) {
        PanelsRun run;
        auto& p = run.panel(c.panel);
        double y = p.y();
        run.slide(p, c.moves, false);
        EXPECT_EQ(p.x(), c.x) << moves(c.panel, c.moves);
        EXPECT_EQ(p.y(), y) << moves(c.panel, c.moves);
        // the other panel stays put
        auto& other = run.panel(3 - c.panel);
        EXPECT_EQ(other.x(), c.panel == 1 ? 660 : 293) << moves(c.panel, c.moves);
    }
}

// The drag begins on the press and hears the pointer anywhere on the stage:
// moved and released over the inventory column, the right panel still snaps.
TEST(Room4Panels, TheDragFollowsThePointerOverTheWholeStage) {
    PanelsRun run;
    auto& p = *run.c4().part2;
    auto b = p.getBounds(nullptr);
    run.h().down(b.x + 50, b.y + 50);
    double column = Inventory::_instance->shadow->getBounds(nullptr).x;
    run.h().move(column + 20, 30);
    EXPECT_EQ(p.x(), 860);
    auto from = run.mark();
    run.h().up(column + 20, 30);
    EXPECT_EQ(run.playedSince(from, "Woodstump"), 1);
    EXPECT_TRUE(run.c4().rightReady);
    // released: later moves leave it alone
    run.h().move(100, 300);
    run.h().seconds(0.35);
    EXPECT_EQ(p.x(), 860);
}

// A pointer that leaves the stage ends the drag there, as a release would.
TEST(Room4Panels, ThePointerLeavingTheStageEndsTheDrag) {
    PanelsRun run;
    auto& p = *run.c4().part1;
    run.slide(p, {-150}, false);
    run.h().stage().pointerLeave();
    EXPECT_TRUE(run.c4().leftReady);
    run.h().seconds(0.35);
    run.h().move(900, 300);
    EXPECT_EQ(p.x(), 102);
}

TEST(Room4Panels, PressingTheOtherPanelMidDragStartsNothing) {
    PanelsRun run;
    auto& c4 = run.c4();
    run.slide(*c4.part1, {-30}, false);
    auto b = c4.part2->getBounds(nullptr);
    run.h().down(b.x + b.width / 2, b.y + b.height / 2);
    run.h().move(b.x + b.width / 2 + 200, b.y + b.height / 2);
    EXPECT_EQ(c4.part2->x(), 660);
    EXPECT_EQ(c4.part1->x(), 293);  // the first panel follows, clamped
    run.h().up(b.x + b.width / 2 + 200, b.y + b.height / 2);
    EXPECT_FALSE(c4.leftReady);
    EXPECT_FALSE(c4.rightReady);
}

// The cover answers only once both sides have counted as ready, and then for
// good: a side that has counted stays ready wherever its panel is left.
TEST(Room4Panels, TheCoverWaitsForBothSidesAndReadySticks) {
    PanelsRun run;
    auto& c4 = run.c4();
    run.slide(*c4.part1, {-150});
    run.h().seconds(0.35);
    ASSERT_TRUE(run.tap(*c4.cover));  // half of it shows
    EXPECT_TRUE(c4.cover->visible());

    // the left panel back over the cover's edge before the right one opens
    auto from = run.mark();
    run.slide(*c4.part1, {150});
    EXPECT_EQ(c4.part1->x(), 252);
    EXPECT_TRUE(c4.leftReady);
    run.slide(*c4.part2, {150});
    run.h().seconds(0.35);
    run.slide(*c4.part2, {-150});
    EXPECT_EQ(c4.part2->x(), 710);
    EXPECT_TRUE(c4.rightReady);
    EXPECT_EQ(run.playedSince(from, "Woodstump"), 1);

    from = run.mark();
    ASSERT_TRUE(run.tap(*c4.cover));
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"StoneMoving1"});
    EXPECT_FALSE(c4.cover->visible());
    EXPECT_TRUE(c4.item->visible());

    // a later release past the threshold snaps again
    from = run.mark();
    run.slide(*c4.part1, {-100});
    EXPECT_EQ(run.playedSince(from, "Woodstump"), 1);
    run.h().seconds(0.35);
    EXPECT_EQ(c4.part1->x(), 102);
}

// A panel pressed while it snaps stops where it is and follows the new drag.
TEST(Room4Panels, APressDuringTheSnapTakesThePanelOver) {
    PanelsRun run;
    auto& p = *run.c4().part1;
    run.slide(p, {-150});
    run.h().seconds(0.1);
    double mid = p.x();
    ASSERT_GT(mid, 102);
    ASSERT_LT(mid, 143);
    run.slide(p, {120});
    run.h().seconds(0.5);
    EXPECT_NEAR(p.x(), mid + 120, 1e-9);
}

}  // namespace room4test
