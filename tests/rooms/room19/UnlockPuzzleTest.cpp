/*
 * Checks the cabin door's lock at two levels: the static tap rule on plain Rings values, and the
 * same taps pressed on the stage. A Rings value holds four s angles, four d angles and one counter
 * for each ring, and is the whole state compared after a tap. LockRun opens the lock and
 * translates button names into presses. The tests play one full solution, then single rules from
 * chosen states, then search through all states reachable from the start.
 */
#include <map>
#include <queue>
#include <set>

#include "Room19Fixture.h"
#include "runtime/Stage.h"

namespace quorvel::rooms::room19 {
// the lock's state in a failure message
inline std::ostream& operator<<(std::ostream& o, const UnlockPuzzle::Rings& r) {
    // The operator lives in the namespace of UnlockPuzzle because lookup by argument type searches
    // there; that is how gtest finds it when it prints a failed comparison.
    o << "s";
    for (int a : r.s) o << " " << a;
    o << " d";
    for (int a : r.d) o << " " << a;
    return o << " counters " << r.counter << " " << r.counter2;
}
}  // namespace quorvel::rooms::room19

namespace room19test {

using Rings = r19::UnlockPuzzle::Rings;
using Rule = r19::UnlockPuzzle::Rule;

// Starts with closeup 4 open and the lock showing, since the door button shows the lock while the
// door is shut.
struct LockRun : Room19Run {
    LockRun() {
        open(4);
        press(*c4().door_btn);
    }
    r19::UnlockPuzzle& p() { return lock(); }
    // "b1" .. "b4" tap the s-ring, "e1" .. "e4" the d-ring
    void tap(const std::string& button) {
        // Turns the digit into an index: "e4" gives '4' - '1' = 3, so buttons2[3].
        int i = button[1] - '1';
        press(button[0] == 'b' ? *p().buttons1[i] : *p().buttons2[i]);
    }
    // The lock as a player could have left it.
    void setRings(const Rings& r) {
        // Slider and button have to get the same angle; turning only one would leave the button
        // away from the knob it serves.
        for (int i = 0; i < 4; ++i) {
            p().sliders1[i]->setRotation(r.s[i]);
            p().buttons1[i]->setRotation(r.s[i]);
            p().sliders2[i]->setRotation(r.d[i]);
            p().buttons2[i]->setRotation(r.d[i]);
        }
        p().counter = r.counter;
        p().counter2 = r.counter2;
    }
    // Each button still lies over its slider: a press on the slider's knob reaches it.
    void expectButtonsOverSliders(const std::string& when) {
        for (int i = 0; i < 4; ++i)
            for (auto [slider, button] : {std::pair{p().sliders1[i], p().buttons1[i]}, std::pair{p().sliders2[i], p().buttons2[i]}}) {
                // The point is given in the slider's own space, so it turns with the slider, and a
                // slider at 180 has its knob on the opposite side from one at 0.
                auto knob = slider->localToGlobal({0, -120});
                EXPECT_EQ(h().stage().hitTest(knob.x, knob.y), button.get()) << when << " " << button->name();
            }
    }
};

TEST(Room19Lock, StartsFromTheArtTurnedBySixtiesEachWay) {
    LockRun run;
    // The d-ring starts as the mirror image of the s-ring, and both counters start at 0.
    EXPECT_EQ(run.p().rings(), (Rings{{0, 60, 120, 180}, {0, -60, -120, -180}, 0, 0}));
    // a half turn each way is kept apart
    EXPECT_EQ(run.p().sliders1[3]->rotation(), 180);
    EXPECT_EQ(run.p().sliders2[3]->rotation(), -180);
    run.expectButtonsOverSliders("at the start");
}

TEST(Room19Lock, TheShortestSolutionStepByStep) {
    struct Tap {
        const char* button;
        Rings after;
    };
    // The rings write a half turn differently: b1's third tap takes the s-ring from -120 down by
    // 60 and is written 180, while e3's first tap takes the d-ring from -120 to -180. One step
    // further, -180 becomes 120.
    const Tap taps[] = {
        {"b1", {{-60, 60, 120, 180}, {0, -60, -120, -180}, 1, 0}},
        {"b1", {{-120, 60, 120, 180}, {0, -60, -120, -180}, 0, 0}},
        {"b2", {{-120, 0, 120, 180}, {0, -60, -120, -180}, 1, 0}},
        {"b3", {{-120, 0, 60, 180}, {0, -60, -120, -180}, 0, 0}},
        {"b4", {{-120, 0, 60, 120}, {0, -60, -120, -180}, 1, 0}},
        {"b1", {{180, 0, 60, 120}, {0, -60, -120, -180}, 0, 0}},
        {"e4", {{180, 0, 60, 120}, {0, -60, -120, 120}, 0, 0}},
        {"e3", {{180, 0, 60, 120}, {0, -60, -180, 120}, 0, 0}},
        {"e2", {{180, 0, 60, 120}, {0, -120, -180, 120}, 0, 0}},
        {"e1", {{180, 0, 60, 120}, {-60, -120, -180, 120}, 0, 0}},
        {"e4", {{180, 0, 60, 120}, {-60, -120, -180, 60}, 0, 0}},
        {"e3", {{180, 0, 60, 120}, {-60, -120, 120, 60}, 0, 0}},
        {"e4", {{180, 0, 60, 120}, {-60, -120, 120, 0}, 0, 0}},
        {"b2", {{180, -60, 60, 120}, {-60, -120, 120, 0}, 1, 0}},
    };
    LockRun run;
    std::string trail;
    for (const auto& t : taps) {
        trail += std::string(t.button) + " ";
        auto from = run.mark();
        run.tap(t.button);
        EXPECT_EQ(run.p().rings(), t.after) << trail;
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"}) << trail;
        // A button that failed to turn along with its slider would leave the angles right but make
        // the next press miss.
        run.expectButtonsOverSliders(trail);
    }
    // solved: every button dead at once, the door opens half a second later
    auto from = run.mark();
    run.tap("b1");
    EXPECT_TRUE(run.soundsSince(from).empty());
    // taps[13] is the last of the 14 taps, so the refused tap has changed neither an angle nor a
    // counter.
    EXPECT_EQ(run.p().rings(), taps[13].after);
    run.h().seconds(0.4);
    EXPECT_TRUE(run.c4().door_closed->visible());
    // 0.4 s and 0.15 s bracket the half-second delay: still shut at 0.4 s, open by 0.55 s.
    run.h().seconds(0.15);
    EXPECT_TRUE(run.playedSince(from, "Unlock"));
    EXPECT_FALSE(run.c4().door_closed->visible());
    EXPECT_FALSE(run.p().visible());
}

// Names the rule that each tap must take as well as its result, because Refused leaves the state
// unchanged and could otherwise hide a wrong branch.
TEST(Room19Lock, EachRuleOfATap) {
    struct Case {
        const char* what;
        Rings before;
        bool dRing;
        int slider;  // 0 to 3
        Rule rule;
        Rings after;
    };
    // In the blocked case the slider stands at 0 with others at 60 and -60, so the next place on
    // either side is taken; the angle stays and the counter drops from 1 to 0. In the case past a
    // half turn, 180 + 60 = 240 is written as -120.
    const Case cases[] = {
        {"forward 1 only arms the counter", {{180, 0, 60, -60}, {120, 60, 0, -60}, 0, 0}, false, 0, Rule::Forward1,
         {{180, 0, 60, -60}, {120, 60, 0, -60}, 1, 0}},
        {"forward 2 jumps back to a half turn", {{-120, 0, 60, 120}, {60, 0, -60, -120}, 0, 0}, false, 0,
         Rule::Forward2, {{180, 0, 60, 120}, {60, 0, -60, -120}, 0, 0}},
        {"forward 2 on the d-ring", {{-60, 0, 60, 120}, {120, 0, -60, -120}, 0, 0}, true, 0, Rule::Forward2,
         {{-60, 0, 60, 120}, {-180, 0, -60, -120}, 0, 0}},
        {"forward 2 refused with a half turn in the ring", {{-120, 0, 60, 180}, {60, 0, -60, -120}, 0, 0}, false, 0,
         Rule::Refused, {{-120, 0, 60, 180}, {60, 0, -60, -120}, 0, 0}},
        {"backward 1 clears the counter", {{0, 60, 120, -120}, {60, 0, -60, -120}, 1, 0}, false, 0,
         Rule::Backward1, {{0, 60, 120, -120}, {60, 0, -60, -120}, 0, 0}},
        {"backward 2 steps forward to 0", {{-60, 60, 120, 180}, {120, 60, 0, -60}, 1, 0}, false, 0, Rule::Backward2,
         {{0, 60, 120, 180}, {120, 60, 0, -60}, 0, 0}},
        {"backward 2 refused with a 0 in the ring", {{-60, 0, 120, 180}, {120, 60, 0, -60}, 0, 0}, false, 0,
         Rule::Refused, {{-60, 0, 120, 180}, {120, 60, 0, -60}, 0, 0}},
        {"blocked both ways, the counter cleared", {{0, 60, 120, -60}, {0, -60, -120, -180}, 1, 0}, false, 0,
         Rule::Blocked, {{0, 60, 120, -60}, {0, -60, -120, -180}, 0, 0}},
        {"forward past a half turn", {{180, 0, 60, 120}, {0, -60, -120, -180}, 0, 0}, false, 0, Rule::Forward3,
         {{-120, 0, 60, 120}, {0, -60, -120, -180}, 0, 0}},
        {"forward onto a half turn arms the counter", {{120, -60, 0, 60}, {120, 60, 0, -60}, 0, 0}, false, 0,
         Rule::Forward3, {{180, -60, 0, 60}, {120, 60, 0, -60}, 1, 0}},
        {"backward onto 0 clears the counter", {{60, 120, 180, -120}, {60, 0, -60, -120}, 0, 0}, false, 0,
         Rule::Backward3, {{0, 120, 180, -120}, {60, 0, -60, -120}, 0, 0}},
        {"the d-ring writes its half turn as -180", {{0, 60, 120, 180}, {120, 60, 0, -60}, 0, 0}, true, 0,
         Rule::Backward3, {{0, 60, 120, 180}, {-180, 60, 0, -60}, 0, 1}},
    };
    for (const auto& c : cases) {
        // tap changes its argument in place, so it works on a copy; c.before is needed unchanged
        // for the pass through the stage.
        Rings r = c.before;
        EXPECT_EQ(r19::UnlockPuzzle::tap(r, c.dRing, c.slider), c.rule) << c.what;
        EXPECT_EQ(r, c.after) << c.what;

        // the same tap through the stage: the lock shows it, and "Click" plays whatever happens
        LockRun run;
        // Sets the state directly, so a case need not find a series of taps that leads to it.
        run.setRings(c.before);
        auto from = run.mark();
        // Builds the button's name from the case: slider 0 on the d-ring gives "e1".
        run.tap(std::string(c.dRing ? "e" : "b") + char('1' + c.slider));
        EXPECT_EQ(run.p().rings(), c.after) << c.what;
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"}) << c.what;
    }
}

// Every state the lock can reach from its start, by taps alone: the angles and
// counters stay in their ranges, nothing but a full step or a blocked slider
// opens it, and the shortest way to open it is 14 taps.
TEST(Room19Lock, EveryReachableStateStaysInItsRanges) {
    // Six places per ring, with the half turn written one way only: 180 in the s-ring, -180 in the
    // d-ring.
    const std::set<int> sAngles = {-120, -60, 0, 60, 120, 180}, dAngles = {-180, -120, -60, 0, 60, 120};
    // A map needs an ordering, and a tuple of the angles and counters supplies one by comparing
    // them in turn.
    auto key = [](const Rings& r) {
        return std::tuple(r.s, r.d, r.counter, r.counter2);
    };
    // Maps a state to the number of taps that reach it, and doubles as the record of states
    // already seen.
    std::map<decltype(key(Rings{})), int> depth;
    std::queue<Rings> todo;
    Rings start{{0, 60, 120, 180}, {0, -60, -120, -180}, 0, 0};
    depth[key(start)] = 0;
    todo.push(start);
    int shortest = -1;
    // Breadth-first: states leave the queue in order of their tap count, so the first solved state
    // found is also the nearest.
    while (!todo.empty()) {
        Rings r = todo.front();
        todo.pop();
        int d = depth[key(r)];
        for (bool dRing : {false, true})
            for (int i = 0; i < 4; ++i) {
                // Every tap starts from the same r, so each gets its own copy.
                Rings next = r;
                Rule rule = r19::UnlockPuzzle::tap(next, dRing, i);
                for (int a : next.s) ASSERT_TRUE(sAngles.count(a)) << next;
                for (int a : next.d) ASSERT_TRUE(dAngles.count(a)) << next;
                ASSERT_TRUE(next.counter == 0 || next.counter == 1) << next;
                ASSERT_TRUE(next.counter2 == 0 || next.counter2 == 1) << next;
                if (r19::UnlockPuzzle::solved(next)) {
                    EXPECT_TRUE(rule == Rule::Forward3 || rule == Rule::Backward3 || rule == Rule::Blocked) << r;
                    // d taps lead to r and this one makes d + 1; later finds cannot be shorter and
                    // are ignored.
                    if (shortest < 0) shortest = d + 1;
                    continue;  // an open lock takes no more taps
                }
                // emplace reports true only for a new state, so each is queued once and the search
                // ends when no new ones turn up.
                if (depth.emplace(key(next), d + 1).second) todo.push(next);
            }
    }
    // Would still be -1 if no series of taps opened the lock.
    EXPECT_EQ(shortest, 14);
}

TEST(Room19Lock, HidingKeepsTheLockAsItWas) {
    LockRun run;
    // Taps on both rings; b1 also raises the first counter to 1, so more than the angles has to
    // survive the hiding.
    for (auto* b : {"b1", "e4", "e3"}) run.tap(b);
    Rings before = run.p().rings();
    run.back();
    EXPECT_FALSE(run.p().visible());
    // The door is still locked, so the same button shows the lock again instead of the cabin.
    run.press(*run.c4().door_btn);
    EXPECT_EQ(run.p().rings(), before);
}

}  // namespace room19test
