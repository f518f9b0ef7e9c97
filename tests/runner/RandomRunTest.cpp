/*
 * Lets randomRun play random actions on fixture games and checks the result it returns: whether
 * the run was ok, the finding, the number of actions and the script that repeats it. An entry
 * script is played first and the random actions follow. Each run gets its own game object, since
 * the state of one run would change the next.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "FixtureGame.h"
#include "playlib/Player.h"
#include "playlib/RandomRun.h"
#include "runtime/Trace.h"

using namespace play;

namespace {

// The fixture game with a trap over the whole menu: a press on it throws in
// its listener, which the runtime passes over and writes to the trace.
class TrapGame : public FixtureGame {
public:
    void start(backend::Headless& headless) override {
        FixtureGame::start(headless);
        // Added after the base class has built its stage, so it lies on top and takes the presses.
        auto trap = std::make_shared<runtime::Container>();
        trap->setName("trap");
        // Almost invisible, yet still a filled shape that a press can hit.
        trap->graphics().beginFill(0x000000, 0.01);
        trap->graphics().drawRect(0, 0, 960, 720);
        trap->addEventListener(runtime::MouseEvent::MOUSE_DOWN,
                               [](runtime::Event*) { throw std::runtime_error("the trap went off"); }, trap.get());
        headless.stage().addChild(trap);
        trap_ = trap;
    }

private:
    std::shared_ptr<runtime::Container> trap_;
};

// The fixed default seed makes a failing test fail the same way again.
RandomRunOptions quiet(int actions, uint64_t seed = 7) {
    RandomRunOptions o;
    o.play.headless.loadArt = false;
    o.actions = actions;
    o.seed = seed;
    return o;
}

}  // namespace

TEST(RandomRun, AFailureTheGameSwallowsIsFoundAndItsRunPlaysAgain) {
    TrapGame game;
    auto r = randomRun(game, quiet(300), "start\n");
    ASSERT_FALSE(r.ok);
    EXPECT_NE(r.finding.find("trace: listener for 'mouseDown' failed: the trap went off"), std::string::npos)
        << r.finding;
    EXPECT_GT(r.actions, 0);
    // the script it gives brings the same failure back through the runner
    TrapGame again;
    std::ostringstream out;
    PlayOptions p;
    p.headless.loadArt = false;
    // The trace outlives a player, and the first run has already written this failure to it.
    // Without clearing, the search below would succeed even if the replay did nothing.
    runtime::clearTrace();
    Player player(again, p, out);
    player.run(r.script);
    bool seen = false;
    for (auto& l : runtime::traceLines()) seen = seen || l.find("the trap went off") != std::string::npos;
    EXPECT_TRUE(seen) << r.script;
}

TEST(RandomRun, KnownFailuresAndMissedTapsAreNoFindings) {
    TrapGame game;
    auto o = quiet(200);
    // A part of the trace line is enough to match. The run then has to use up all 200 actions,
    // although the trap still throws.
    o.tolerated = {"the trap went off"};
    auto r = randomRun(game, o, "start\n");
    EXPECT_TRUE(r.ok) << r.finding;
    EXPECT_EQ(r.actions, 200);
}

TEST(RandomRun, TheSameSeedPlaysTheSameRun) {
    FixtureGame a, b, c;
    auto ra = randomRun(a, quiet(80, 3), "start\ntap @menu.playBtn\n");
    auto rb = randomRun(b, quiet(80, 3), "start\ntap @menu.playBtn\n");
    auto rc = randomRun(c, quiet(80, 4), "start\ntap @menu.playBtn\n");
    EXPECT_TRUE(ra.ok) << ra.finding;
    EXPECT_EQ(ra.script, rb.script);
    EXPECT_NE(ra.script, rc.script);
}

TEST(RandomRun, AnEntryThatDoesNotPlayIsAFinding) {
    struct Case {
        const char* entry;
        const char* finding;
    } cases[] = {
        {"start\ntap @room.nowhere\n", "entry: tap @room.nowhere: "},
        {"start\nexpect room 9\n", "entry: expect room 9: room 0"},
    };
    for (auto& c : cases) {
        FixtureGame game;
        // The finding names the entry command that failed, and no random action follows. Play is
        // not pressed, so the room is 0, not 9.
        auto r = randomRun(game, quiet(10), c.entry);
        EXPECT_FALSE(r.ok) << c.entry;
        EXPECT_EQ(r.actions, 0) << c.entry;
        EXPECT_EQ(r.finding.rfind(c.finding, 0), 0u) << r.finding;
    }
}
