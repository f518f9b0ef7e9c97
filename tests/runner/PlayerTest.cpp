/*
 * Runs short scripts through play::Player against FixtureGame and checks the exit code, the report
 * text and the state left behind. A test sets options or game flags first, then calls run, then
 * reads the report back through lines, failures and last. The output stream is not cleared between
 * runs, so a second run in one test would add to the first report. The player lives on after run,
 * which lets a test query its stage, tree and runtime. expectRun compares whole failure lines,
 * while expectCases pairs a table of commands with the failures they give.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "FixtureGame.h"
#include "playlib/Player.h"

using namespace play;

namespace {

const std::string kInRoom = "start\ntap @menu.playBtn\n";

class PlayerTest : public ::testing::Test {
protected:
    FixtureGame game;
    PlayOptions options;
    std::ostringstream out;
    // Declared last and so destroyed first, while the game, options and stream it was built from
    // still exist.
    std::unique_ptr<Player> player;

    // Done before the test body, so a test that changes other headless options keeps the art off.
    PlayerTest() { options.headless.loadArt = false; }

    // Reads options when called, so changes made later do not reach the new player. The tests
    // below expect 0 when nothing failed, 1 when something did and 2 when the script could not be
    // parsed.
    int run(const std::string& script) {
        player = std::make_unique<Player>(game, options, out);
        return player->run(script);
    }
    // Splits all that was printed so far. getline adds no empty entry for a final newline, so the
    // last element is the last printed line.
    std::vector<std::string> lines() const {
        std::vector<std::string> v;
        std::istringstream in(out.str());
        for (std::string l; std::getline(in, l);) v.push_back(l);
        return v;
    }
    // Searching with rfind from position 0 can match at the start of a line alone, so ERROR and
    // NOTE lines, and FAIL inside a message, are left out.
    std::vector<std::string> failures() const {
        std::vector<std::string> v;
        for (auto& l : lines())
            if (l.rfind("FAIL ", 0) == 0) v.push_back(l);
        return v;
    }
    // Runs `script`; checks the exit code and the exact failure lines.
    void expectRun(const std::string& script, int rc, const std::vector<std::string>& fails) {
        EXPECT_EQ(run(script), rc) << out.str();
        EXPECT_EQ(failures(), fails) << out.str();
    }
    struct Case {
        // found is a part of the message that follows the command, not the whole message.
        std::string command, found;  // found empty: no failure
    };
    // Runs `prologue` and one case a line; each case fails with `found` in its message, or passes.
    template <size_t N>
    void expectCases(const std::string& prologue, const Case (&cases)[N]) {
        std::string script = prologue;
        for (auto& c : cases) script += c.command + "\n";
        int first = static_cast<int>(std::count(prologue.begin(), prologue.end(), '\n')) + 1;
        // The exit code is not checked here, since a table may mix passing and failing cases.
        run(script);
        auto f = failures();
        // Index of the next unmatched failure. Failures are expected in script order, so one pass
        // over both lists pairs them.
        size_t next = 0;
        for (size_t i = 0; i < N; ++i) {
            // A case that should pass uses up no failure. If it fails after all, its line is held
            // against a later case, or is left over for the count at the end.
            if (cases[i].found.empty()) continue;
            // Must be an ASSERT: going on would index past the end of f.
            ASSERT_LT(next, f.size()) << "no failure for " << cases[i].command << "\n" << out.str();
            // For example "FAIL 4: tap @room.safe: " for the third case after a one-line prologue.
            std::string prefix = "FAIL " + std::to_string(first + i) + ": " + cases[i].command + ": ";
            EXPECT_EQ(f[next].rfind(prefix, 0), 0u) << f[next];
            // The search starts behind the prefix, so words of the command itself cannot satisfy
            // it.
            EXPECT_NE(f[next].find(cases[i].found, prefix.size()), std::string::npos) << f[next];
            ++next;
        }
        // Catches failures that no case accounts for, including any from the prologue.
        EXPECT_EQ(next, f.size()) << out.str();
    }
    // The tally line after a normal run; an empty string, not back() on an empty vector, if
    // nothing was printed.
    std::string last() const {
        auto l = lines();
        return l.empty() ? "" : l.back();
    }
};

}  // namespace

// The poke aims at the safe under the curtain, where a tap would fail, and the run must still end
// without failures. The closeup is checked as hidden, visible and absent in turn, so the order of
// the commands matters.
TEST_F(PlayerTest, AFlowThatHoldsPassesAndCountsOnlyChecks) {
    int rc = run(kInRoom +
                 "expect room 3\n"
                 "tap @room.door\n"
                 "expect frame @room.door 2\n"
                 "expect played Door\n"
                 "wait 0.5\n"
                 "frames 3\n"
                 "poke @room.safe\n"
                 "move 10 10\n"
                 "up\n"
                 "expect hidden @closeup1\n"
                 "tap @room.closeup_btn_1\n"
                 "expect visible @closeup\n"
                 "expect text @closeup.note \"hello  world\"\n"
                 "tap @back\n"
                 "expect absent @closeup\n");
    EXPECT_EQ(rc, 0) << out.str();
    EXPECT_TRUE(failures().empty()) << out.str();
    // taps and expects count; start, wait, frames, poke, move and up do not
    EXPECT_EQ(last(), "11 passed, 0 failed");
}

// The cases share one run and depend on their order: the first needs the game still hidden, and
// the second presses Play so that the rest can reach the room. down, drag and select are checked
// as well, since they refuse bad targets like tap does. The 18 children are those of the fixture's
// room, so adding one there changes this text.
TEST_F(PlayerTest, TapFailsWithWhatItMetInstead) {
    const Case cases[] = {
        {"tap @room.door", "@room.door is hidden by @game"},  // before Play
        {"tap @menu.playBtn", ""},
        {"tap @room.safe", "hit @room.curtain, not @room.safe"},
        {"tap @room.ghost", "@room.ghost is hidden"},
        {"tap @room.faraway", "@room.faraway is off the screen"},
        {"tap @room.nothing", "no child 'nothing' in @room"},
        {"tap @room.door.knob", "no child 'knob' in @room.door"},
        {"tap @room.#99", "@room has 18 children, no #99"},
        {"tap @closeup", "@closeup is absent"},
        {"tap @closeup1.note", "@closeup1.note is not on the stage"},
        {"tap @options", "@options is hidden"},
        {"down @room.safe", "hit @room.curtain"},
        {"drag @room.ghost 10 0", "@room.ghost is hidden"},
        {"select FixNone", "no item of type FixNone (no items)"},
    };
    expectCases("start\n", cases);
}

// The tap has to choose a point away from the lamp's middle; a count of 1 shows that one press got
// through.
TEST_F(PlayerTest, TapFindsAnUncoveredPartOfItsTarget) {
    // the lamp's middle lies under a sticker that takes taps
    EXPECT_EQ(run(kInRoom + "tap @room.lamp\nexpect prop @room presses 1\n"), 0) << out.str();
}

// The condition is tested before the first tap and again after each one, up to 40 taps. The dial
// reads -90 rather than 270 after three presses, so the fourth brings it to 0. The condition may
// also start with the word expect, as for wheel2.
TEST_F(PlayerTest, TapUntilStopsAsSoonAsTheConditionHolds) {
    int rc = run(kInRoom +
                 "tapuntil @room.wheel text @room.wheel.n 0\n"  // holds already: no tap
                 "expect text @room.wheel.n 0\n"
                 "tapuntil @room.wheel text @room.wheel.n 7\n"
                 "expect text @room.wheel 7\n"
                 "tapuntil @room.dial prop @room.dial rotation -90\n"  // 90, 180, -90
                 "tap @room.dial\n"
                 "expect prop @room.dial rotation 0\n"
                 "tap @room.closeup_btn_1\n"
                 "tapuntil @closeup.wheel2 expect text @closeup.wheel2.n 3\n"
                 "tap @back\n"
                 "tapuntil @room.lamp prop @room presses -1\n"
                 "expect prop @room presses 40\n"
                 "tapuntil @room.safe frame @room.door 2\n");
    EXPECT_EQ(rc, 1);
    auto f = failures();
    // Both entries are indexed below, so a wrong count has to stop the test.
    ASSERT_EQ(f.size(), 2u) << out.str();
    EXPECT_EQ(f[0], "FAIL 13: tapuntil @room.lamp prop @room presses -1: after 40 taps: presses is 40");
    // The curtain covers the safe, so the command fails at its first tap instead of trying 40
    // times.
    EXPECT_NE(f[1].find("tap 1: the tap at"), std::string::npos) << f[1];
    EXPECT_NE(f[1].find("hit @room.curtain"), std::string::npos) << f[1];
}

// The slider is held to x 500..700 and to its own y, so 300 stops at 700, -1000 stops at 500, and
// the 50 downwards is lost. With down @room.slider it ends at 580 for a pointer at 600, so it
// keeps the gap of 20 from where it was gripped. Pressed at 580, its own x, it follows the pointer
// to 620 exactly.
TEST_F(PlayerTest, DragsMoveAFrameApartAndEndAtTheOffset) {
    int rc = run(kInRoom +
                 "drag @room.slider 300 0\n"
                 "expect prop @room.slider x 700\n"
                 "drag @room.slider -1000 50\n"
                 "expect prop @room.slider x 500\n"
                 "expect prop @room.slider y 400\n"
                 "down @room.slider\n"
                 "move 600 420\n"
                 "up\n"
                 "expect prop @room.slider x 580\n"
                 "down 580 400\n"  // the same by points alone
                 "move 620 400\n"
                 "up 620 400\n"
                 "expect prop @room.slider x 620\n");
    EXPECT_EQ(rc, 0) << out.str();
    // the tap on Play takes a frame, each drag ten moves a frame apart and one after the release
    EXPECT_EQ(player->headless().rt().frame(), 1u + 2 * 11);
}

TEST_F(PlayerTest, PlayedLooksOnlyAtSoundsSinceTheLastAction) {
    expectRun(kInRoom +
                  "tap @room.door\n"
                  "expect played Door\n"
                  "expect played Door\n"
                  "dump @room.door\n"
                  "expect played Door\n"
                  "expect played Beep\n"
                  "wait 1\n"
                  "expect played Door\n",
              1, {"FAIL 8: expect played Beep: played: Door", "FAIL 10: expect played Door: no sound started"});
}

TEST_F(PlayerTest, SavedReadsTheStoreFileNotTheRecordInMemory) {
    expectRun(kInRoom +
                  "expect chapter 0\n"
                  "tap @room.bumpBtn\n"
                  "expect chapter 1\n"
                  "expect saved curChapter 1\n"
                  "tap @room.saveBtn\n"
                  "expect saved curChapter 2\n"  // kept as 2.0
                  "expect saved saved true\n"
                  "expect saved music 1\n"
                  "expect chapter 2\n",
              1,
              {"FAIL 6: expect saved curChapter 1: nothing saved under fixture.save",
               "FAIL 10: expect saved music 1: no music in the saved record"});
}

// Selecting the selected item again clears the selection, which reads as "na". Items are numbered
// from 1 in the order they were picked up, hence FixKey before FixGem in the messages.
TEST_F(PlayerTest, ItemsAndSelection) {
    expectRun(kInRoom +
                  "expect noitem FixKey\n"
                  "tap @room.key\n"
                  "tap @room.gem\n"
                  "expect item FixKey\n"
                  "expect hidden @room.key\n"
                  "expect selected na\n"
                  "select FixGem\n"
                  "expect selected FixGem\n"
                  "expect played Click\n"
                  "select FixGem\n"
                  "expect selected na\n"
                  "expect noitem FixKey\n"
                  "expect item FixCoin\n"
                  "select FixCoin\n",
              1,
              {"FAIL 14: expect noitem FixKey: it is item 1 of FixKey, FixGem",
               "FAIL 15: expect item FixCoin: items: FixKey, FixGem",
               "FAIL 16: select FixCoin: no item of type FixCoin (items: FixKey, FixGem)"});
}

// The cases change nothing in the game, so they do not depend on each other. A hidden object is
// present, so absent fails on the ghost but passes on a name that does not exist. The text of
// closeup1 can be read while it is off the stage, and blanks in it count: one space does not match
// two. Without a tolerance a difference of 0.0009 passes and 0.002 fails; a second number widens
// that.
TEST_F(PlayerTest, ChecksSayWhatTheyFound) {
    const Case cases[] = {
        {"expect visible @room.door", ""},
        {"expect visible @room.ghost", "hidden"},
        {"expect visible @closeup1.note", "not on the stage"},
        {"expect hidden @room.door", "shown"},
        {"expect hidden @room.ghost", ""},
        {"expect absent @room.ghost", "present (hidden)"},
        {"expect absent @room.gone", ""},
        {"expect absent @back", ""},
        {"expect frame @room.#1 1", ""},
        {"expect frame @room.door 2", "frame 1 of 2"},
        {"expect frame @room.wheel.n 1", "a text, not a clip"},
        {"expect frame @room.gone 1", "no child 'gone' in @room"},
        {"expect text @room.wheel.n 0", ""},
        {"expect text @room.wheel.n 1", "text \"0\""},
        {"expect text @closeup1.note \"hello world\"", "text \"hello  world\""},
        {"expect text @closeup1 x", "a sprite with 2 text fields"},
        {"expect text @room.door x", "a clip with no text fields"},
        {"expect prop @room.twin alpha 0.5", ""},    // the first of that name
        {"expect prop @room.**twin alpha 1", ""},    // the topmost of that name
        {"expect prop @room.dial rotation 0.0009", ""},
        {"expect prop @room.dial rotation 0.002", "rotation is 0"},
        {"expect prop @room.dial rotation 0.3 0.5", ""},
        {"expect prop @room.door visible 1", ""},
        {"expect prop @room.door width 120", ""},
        {"expect prop @room.door speed 1", "no numeric property speed (has: "},
        {"expect room 4", "room 3"},
        {"expect opened https://", "no URL opened"},
        {"expect selected FixKey", "selected: na"},
    };
    expectCases(kInRoom, cases);
}

// Unlike sounds, opened URLs outlast a wait. The first expect leaves off the query part and still
// matches; the failure message shows the whole URL.
TEST_F(PlayerTest, OpenedMatchesByPrefix) {
    expectRun(kInRoom +
                  "tap @room.link\n"
                  "expect opened https://example.org/walk\n"
                  "wait 1\n"
                  "expect opened https://example.org/walk?c=3\n"  // any URL asked for so far
                  "expect opened https://elsewhere\n",
              1, {"FAIL 7: expect opened https://elsewhere: opened: https://example.org/walk?c=3"});
}

// Play is not pressed, so the room is still 0. The paused property of the root shows whether each
// event arrived.
TEST_F(PlayerTest, LifeCycleEventsReachTheGame) {
    EXPECT_EQ(run("start\n"
                  "expect room 0\n"
                  "deactivate\n"
                  "expect prop @root paused 1\n"
                  "activate\n"
                  "expect prop @root paused 0\n"),
              0)
        << out.str();
}

// The options have to be set before run, which hands them to the player; from there amazon goes to
// the game and the rest to the device.
TEST_F(PlayerTest, OptionsReachTheGameAndTheDevice) {
    options.amazon = true;
    options.headless.osName = "iPhone OS";
    options.headless.screenWidth = 960;
    options.headless.screenHeight = 720;
    // on a 4:3 screen the layout fills it: x 0 to 960
    EXPECT_EQ(run("start\nexpect text @menu.store amazon\n"), 0) << out.str();
    EXPECT_EQ(player->headless().rt().device().osName, "iPhone OS");
    auto area = player->headless().stage().visibleArea();
    EXPECT_DOUBLE_EQ(area.x, 0);
    EXPECT_DOUBLE_EQ(area.width, 960);
}

// A start that throws still counts as the one start, so the second is refused without reaching the
// game and starts stays at 1. A start that works adds nothing to the tally, but a failed one
// counts as a failure, which gives two here beside the one passed expect.
TEST_F(PlayerTest, AFailingStartIsAFailureAndTheRunGoesOn) {
    game.failStart = true;
    expectRun("start\nexpect absent @root\nstart\n", 1,
              {"FAIL 1: start: error: no class named fixture.Main", "FAIL 3: start: the game has already started"});
    EXPECT_EQ(game.starts, 1);
    EXPECT_EQ(last(), "1 passed, 2 failed");
}

// The whole script is parsed before anything runs, so the two good lines at the top are not played
// either. Both errors are reported, with the trailing comment cut from the quoted line.
TEST_F(PlayerTest, AScriptWithErrorsDoesNotRun) {
    int rc = run("start\n"
                 "tap @menu.playBtn\n"
                 "tap @nowhere\n"
                 "expect frame @room.door two # a comment\n");
    EXPECT_EQ(rc, 2);
    EXPECT_EQ(game.starts, 0);
    auto l = lines();
    ASSERT_EQ(l.size(), 3u) << out.str();
    EXPECT_EQ(l[0], "ERROR 3: tap @nowhere: unknown root '@nowhere'");
    EXPECT_EQ(l[1], "ERROR 4: expect frame @room.door two: a frame number must be a whole number, not 'two'");
    EXPECT_EQ(l[2], "0 passed, 0 failed");
}

// Passing taps print nothing, so the first dump starts at index 0. Children are indented by two
// spaces, and alpha appears for the twin at 0.5 but not for the one at 1. The second twin is
// listed as #18[twin] because the plain name leads to the first.
TEST_F(PlayerTest, DumpShowsNamesKindsVisibilityFramesAndTexts) {
    EXPECT_EQ(run(kInRoom + "dump @room.wheel\ndump @room.door\ndump @room\ndump @closeup\n"), 1);
    auto l = lines();
    EXPECT_EQ(l[0], "@room.wheel clip visible frame 1/1");
    EXPECT_EQ(l[1], "  n text visible \"0\"");
    EXPECT_EQ(l[2], "@room.door clip visible frame 1/2");
    std::string all = out.str();
    EXPECT_NE(all.find("\n  ghost button hidden frame 1/1\n"), std::string::npos) << all;
    EXPECT_NE(all.find("\n  twin sprite visible alpha 0.5\n"), std::string::npos) << all;
    EXPECT_NE(all.find("\n  #18[twin] sprite visible\n"), std::string::npos) << all;
    EXPECT_EQ(failures().back(), "FAIL 6: dump @closeup: @closeup is absent");
}

// The points are stage coordinates of the fixture's layout and must move with it. A path has to
// lead back to the same object, so the second twin is named by its index.
TEST_F(PlayerTest, HitsAreNamedFromTheInnermostRoot) {
    run(kInRoom + "tap @room.closeup_btn_1\n");
    auto& stage = player->headless().stage();
    const Tree& t = player->tree();
    EXPECT_EQ(t.pathOf(stage.hitTest(150, 150)), "@closeup");
    EXPECT_EQ(t.pathOf(stage.hitTest(785, 205)), "@room.#18");  // the second "twin"
    EXPECT_EQ(t.pathOf(stage.hitTest(755, 205)), "@room.twin");
    EXPECT_EQ(t.pathOf(stage.hitTest(50, 620)), "@back");
    EXPECT_EQ(t.pathOf(&stage), "@stage");
}

TEST_F(PlayerTest, ShotWritesIntoTheShotsFolderOrSaysItCannot) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    // What an earlier process with the same id left is removed first, so an old picture cannot
    // pass for a new one.
    auto dir = std::filesystem::temp_directory_path() / ("quorvel-shots-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    options.shotsDir = dir;
    // Nothing here creates the menu folder, so the player has to.
    int rc = run("start\nshot menu/first.png\n");
    EXPECT_EQ(rc, 0) << out.str();
    if (screenshotsAvailable()) {
        EXPECT_TRUE(std::filesystem::exists(dir / "menu" / "first.png"));
    } else {
        // A build without screenshots gives a note, not a failure, so the exit code is 0 either
        // way.
        EXPECT_EQ(lines()[0], "NOTE 2: shot menu/first.png: screenshots are not available in this build");
    }
    EXPECT_EQ(last(), "0 passed, 0 failed");
    std::filesystem::remove_all(dir);
}
