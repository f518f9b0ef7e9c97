/*
 * Checks how the player's command line is read and how playMain behaves from arguments to exit
 * code. parseCommandLine is tried first by itself: it gives the options, or nothing plus a message
 * in err. playMain is then run in this process on a fixture game, with its output captured and its
 * files in a temporary directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "FixtureGame.h"
#include "playlib/CommandLine.h"
#include "runtime/Library.h"

using namespace play;

TEST(CommandLine, OptionsAndTheScript) {
    std::string err;
    // --amazon, --adverts and --trace take no value, so the word after --trace is left over and
    // becomes the script.
    auto cl = parseCommandLine({"--screen", "1024x768", "--os", "Android", "--store", "/tmp/s", "--seed", "42",
                                "--amazon", "--adverts", "--shots", "out", "--trace", "flow.play"},
                               err);
    ASSERT_TRUE(cl) << err;
    EXPECT_EQ(cl->options.headless.screenWidth, 1024);
    EXPECT_EQ(cl->options.headless.screenHeight, 768);
    EXPECT_EQ(cl->options.headless.osName, "Android");
    EXPECT_EQ(cl->options.headless.storeDir, "/tmp/s");
    EXPECT_EQ(cl->options.headless.seed, 42u);
    EXPECT_TRUE(cl->options.amazon);
    EXPECT_TRUE(cl->options.headless.placeholderAdverts);
    EXPECT_EQ(cl->options.shotsDir, "out");
    EXPECT_TRUE(cl->trace);
    EXPECT_EQ(cl->script, "flow.play");

    // A lone dash counts as a script name, not as an unknown option, and 1280x720 is the default
    // screen.
    auto plain = parseCommandLine({"-"}, err);
    ASSERT_TRUE(plain) << err;
    EXPECT_EQ(plain->script, "-");
    EXPECT_EQ(plain->options.headless.screenWidth, 1280);
    EXPECT_EQ(plain->options.headless.screenHeight, 720);
    EXPECT_FALSE(plain->options.headless.osName.empty());
    EXPECT_TRUE(plain->options.headless.storeDir.empty());
    EXPECT_FALSE(plain->options.amazon);
    EXPECT_FALSE(plain->options.headless.placeholderAdverts);
}

TEST(CommandLine, BadCommandLines) {
    // error is a piece of the message, not the whole of it. --seed takes the next word as its
    // value whatever it is, so "--seed a.play" complains about the number and not about a missing
    // script.
    struct Case {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{}, "no script"},
        {{"a.play", "b.play"}, "one script only"},
        {{"--screen", "1280", "a.play"}, "WIDTHxHEIGHT"},
        {{"--screen", "0x720", "a.play"}, "WIDTHxHEIGHT"},
        {{"--screen", "1280x-1", "a.play"}, "WIDTHxHEIGHT"},
        {{"--seed", "-3", "a.play"}, "whole number"},
        {{"--seed", "a.play"}, "whole number"},
        {{"a.play", "--store"}, "--store needs a value"},
        {{"--os", "", "a.play"}, "--os needs a name"},
        {{"--fast", "a.play"}, "unknown option --fast"},
    };
    for (auto& c : cases) {
        std::string err;
        EXPECT_FALSE(parseCommandLine(c.args, err)) << c.error;
        EXPECT_NE(err.find(c.error), std::string::npos) << err;
    }
}

namespace {

struct PlayMainRun {
    int rc = 0;
    std::string out;
};

// args is a copy because argv points into its strings, which must live through the call. The
// program name goes in before the pointers are taken, as inserting later could move the strings.
PlayMainRun playMainWith(std::vector<std::string> args, play::GameBridge& bridge) {
    args.insert(args.begin(), "quorvel-play");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int rc = playMain(static_cast<int>(argv.size()), argv.data(), bridge);
    PlayMainRun r{rc, testing::internal::GetCapturedStdout()};
    testing::internal::GetCapturedStderr();
    return r;
}

}  // namespace

TEST(PlayMain, RunsAScriptFileAgainstTheStoreItIsGiven) {
    auto dir = std::filesystem::temp_directory_path() / ("quorvel-playmain-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "art");
    runtime::Library::get().setAssetDir(dir / "art");  // no art: the fixture draws itself
    {
        // The unnamed stream closes at the end of this statement, so the script is fully written
        // before playMain reads it.
        std::ofstream(dir / "flow.play") << "start\ntap @menu.playBtn\ntap @room.saveBtn\nexpect saved curChapter 1\n";
    }
    FixtureGame game;
    auto r = playMainWith({"--store", (dir / "store" / "inner").string(), (dir / "flow.play").string()}, game);
    EXPECT_EQ(r.rc, 0) << r.out;
    EXPECT_EQ(r.out, "3 passed, 0 failed\n");
    EXPECT_TRUE(std::filesystem::exists(dir / "store" / "inner" / "fixture.save.json"));

    // A script that is not there and a bad option both give 2, and starts proves that the game was
    // never begun.
    FixtureGame other;
    EXPECT_EQ(playMainWith({(dir / "missing.play").string()}, other).rc, 2);
    EXPECT_EQ(playMainWith({"--screen", "wide", (dir / "flow.play").string()}, other).rc, 2);
    EXPECT_EQ(other.starts, 0);
    std::filesystem::remove_all(dir);
}
