/*
 * Starts the game under different conditions and checks what it makes of them: missing, damaged or
 * older save records, operating system names, deactivation and screens that fail to build.
 * StoreDir gives a test its own record folder, which is filled before GameRun starts the game from
 * it; the results are then read from gameInfo, the screens and the sound levels heard. Where
 * something must be changed before the start, GameRun is created with false and the test starts
 * the game itself.
 */
#include <fstream>

#include "GameFixture.h"
#include "quorvel/FXSounds.h"
#include "quorvel/ui/ChapterMenu.h"
#include "quorvel/ui/EndScreen.h"
#include "quorvel/ui/HowToPlay.h"
#include "quorvel/ui/MainMenu.h"
#include "quorvel/ui/MoreMenu.h"
#include "quorvel/ui/WalktroughScreen.h"
#include "quorvel/ui/OptionsMenu.h"
#include "runtime/Runtime.h"

using namespace quorvel;
using fixture::GameRun;
using fixture::heard;

namespace {

// The record's name ends in the save version, 132. ANewSaveVersionStartsEmpty sets 133, and the
// record stored under this name is then passed over.
const char* kKey = "com.vardel.pelmora132";

// A temporary folder of its own for one game's record. The process id keeps parallel test
// processes apart and the counter keeps apart the cases within one. Declare it before the GameRun
// that uses it, so that the folder is removed after the game has ended.
struct StoreDir {
    StoreDir() {
        path = std::filesystem::temp_directory_path() / ("quorvel-startup-" + std::to_string(::getpid()) + "-" +
                                                         std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~StoreDir() { std::filesystem::remove_all(path); }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a game reads it.
    void write(const std::string& text) const { std::ofstream(path / (std::string(kKey) + ".json")) << text; }
    std::filesystem::path file() const { return path / (std::string(kKey) + ".json"); }
    backend::HeadlessOptions opts() const {
        backend::HeadlessOptions o;
        o.storeDir = path;
        return o;
    }
    std::filesystem::path path;
    static inline int counter = 0;
};

}  // namespace

TEST(Startup, FirstStartFillsDefaultsWritesNothingAndPlaysTheMusic) {
    StoreDir dir;
    GameRun run(dir.opts());
    auto& info = run.main->gameInfo();
    EXPECT_EQ(info["saved"], true);
    EXPECT_EQ(info["curChapter"], 0);
    EXPECT_EQ(info["music"], 1);
    EXPECT_EQ(info["effects"], 1);
    EXPECT_FALSE(std::filesystem::exists(dir.file()));
    EXPECT_EQ(run.main->chapters->curChapter, 0);
    EXPECT_NEAR(heard(run.h(), "Melo"), 0.6, 1e-9);
    EXPECT_TRUE(run.main->menu->visible());
    // The casts give the list one element type; the screens' own pointer types differ and could
    // not be deduced together.
    for (auto* s : {(runtime::DisplayObject*)run.main->options.get(), (runtime::DisplayObject*)run.main->chapters.get(),
                    (runtime::DisplayObject*)run.main->more.get(), (runtime::DisplayObject*)run.main->howToPlay.get(),
                    (runtime::DisplayObject*)run.main->end.get(), (runtime::DisplayObject*)run.main->walktrough.get()})
        EXPECT_FALSE(s->visible());
    EXPECT_TRUE(run.h().rt().device().keepAwake);
}

TEST(Startup, ScreensAreStackedInStartupOrder) {
    GameRun run;
    std::vector<std::string> names;
    for (auto& c : run.main->children()) names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"menu", "options", "chapters", "more", "howToPlay", "end", "walktrough",
                                               "ads"}));
}

TEST(Startup, TheRootSeesTurnedClipsThroughTheGamesPerspective) {
    GameRun run;
    const auto& p = run.main->perspectiveProjection();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->fieldOfView, 84.51821);
    EXPECT_EQ(p->projectionCenter, (runtime::Point{424, 200}));
    EXPECT_EQ(run.main->menu->effectiveProjection(), *p);
}

// The chapter count is rounded and kept within 0 to 21: 2.6 gives 3, 25 gives 21, -3 gives 0, and
// a string, null, boolean, object or array gives 0. A switch is off just for the number 0; 2, 0.5,
// -1, null and "0" all read as 1. The chapter list stops at index 19, so a count of 21 shows as 19
// there.
TEST(Startup, StoredRecordsAreRepairedWhenRead) {
    struct Case {
        const char* stored;
        int curChapter, music, effects;
    } cases[] = {
        {R"({"saved":true,"curChapter":25,"music":1,"effects":1})", 21, 1, 1},
        {R"({"curChapter":7,"music":0,"effects":1})", 7, 0, 1},
        {R"({"curChapter":-3})", 0, 1, 1},
        {R"({"curChapter":2.6})", 3, 1, 1},
        {R"({"curChapter":"7"})", 0, 1, 1},
        {R"({"curChapter":null,"music":null,"effects":null})", 0, 1, 1},
        {R"({"curChapter":true,"music":2,"effects":"0"})", 0, 1, 1},
        {R"({"music":0.5,"effects":-1})", 0, 1, 1},
        {R"({"music":0,"effects":0})", 0, 0, 0},
        {R"({"curChapter":{"nested":1},"music":0})", 0, 0, 1},
        {R"({"curChapter":[4],"effects":0})", 0, 1, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.stored);
        StoreDir dir;
        dir.write(c.stored);
        GameRun run(dir.opts());
        auto& info = run.main->gameInfo();
        EXPECT_EQ(info["curChapter"], c.curChapter);
        EXPECT_EQ(info["music"], c.music);
        EXPECT_EQ(info["effects"], c.effects);
        EXPECT_EQ(info["saved"], true);
        // exactly one switch of each pair shows
        EXPECT_NE(run.main->options->soundsBtn->visible(), run.main->options->soundsOffBtn->visible());
        EXPECT_NE(run.main->options->musicOnBtn->visible(), run.main->options->musicOffBtn->visible());
        EXPECT_EQ(run.main->options->musicOnBtn->visible(), c.music == 1);
        EXPECT_EQ(run.main->options->soundsBtn->visible(), c.effects == 1);
        EXPECT_EQ(run.main->chapters->curChapter, std::min(c.curChapter, 19));
    }
}

TEST(Startup, MusicOffEffectsOnAtStart) {
    StoreDir dir;
    dir.write(R"({"saved":true,"curChapter":0,"music":0,"effects":1})");
    GameRun run(dir.opts());
    EXPECT_EQ(heard(run.h(), "Melo"), 0);
    FXSounds::doPlay("Click");
    EXPECT_EQ(heard(run.h(), "Click"), 1);
}

TEST(Startup, UnreadableRecordsStartEmptyAndAreKeptBeside) {
    // The second text is valid JSON but an array, which is as unusable for a record as broken
    // syntax.
    const char* bad[] = {"{not json", "[1,2,3]", "\x01\x02\xff"};
    for (auto text : bad) {
        SCOPED_TRACE(text);
        StoreDir dir;
        dir.write(text);
        GameRun run(dir.opts());
        EXPECT_EQ(run.main->gameInfo()["curChapter"], 0);
        auto kept = dir.file();
        // += appends to the file name without a separator, giving a name that ends in
        // .json.broken.
        kept += ".broken";
        ASSERT_TRUE(std::filesystem::exists(kept));
        std::ifstream in(kept);
        std::string content((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(content, text);
        // the first save writes a fresh record and leaves the broken one alone
        run.main->chapters->chapterComplete();
        EXPECT_TRUE(std::filesystem::exists(kept));
        EXPECT_EQ(run.h().rt().store().readFile(kKey)["curChapter"], 1);
    }
}

TEST(Startup, TheRecordSurvivesARestart) {
    StoreDir dir;
    {
        // The inner block ends this game before the second one starts, so the count of 2 can come
        // from the stored record alone.
        GameRun run(dir.opts());
        run.main->chapters->chapterComplete();
        run.main->chapters->chapterComplete();
    }
    GameRun again(dir.opts());
    EXPECT_EQ(again.main->gameInfo()["curChapter"], 2);
    EXPECT_EQ(again.main->chapters->curChapter, 2);
}

TEST(Startup, ANewSaveVersionStartsEmpty) {
    StoreDir dir;
    dir.write(R"({"saved":true,"curChapter":9,"music":0,"effects":0})");
    GameRun run(dir.opts(), false);
    run.main = runtime::Library::get().createAs<Main>("quorvel.Main");
    // The version has to be set between creating main and adding it to the stage, because adding
    // it starts the game and reads the record.
    run.main->saveVersion = 133;
    run.h().stage().addChild(run.main);
    EXPECT_EQ(run.main->gameInfo()["curChapter"], 0);
    EXPECT_EQ(run.main->gameInfo()["music"], 1);
}

// The code is the first three letters in capitals, and shorter names stay whole: "ip" gives "IP".
// iPad and iPod are exceptions, since they give IPH like the iPhone and not IPA or IPO.
TEST(Startup, OperatingSystemCode) {
    struct Case {
        const char* name;
        const char* os;
    } cases[] = {{"iPhone OS", "IPH"}, {"iPad OS", "IPH"}, {"iPod", "IPH"}, {"Android", "AND"},
                 {"Linux", "LIN"},     {"Windows", "WIN"}, {"Mac OS X", "MAC"}, {"ip", "IP"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend::HeadlessOptions o;
        o.osName = c.name;
        GameRun run(o);
        EXPECT_EQ(Main::OS, c.os);
    }
}

// Deactivation silences everything; activation restores the switches' levels.
TEST(Startup, PauseAndResumeFollowTheSwitches) {
    struct Case {
        int effects, music;
    } cases[] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "effects " << c.effects << " music " << c.music);
        StoreDir dir;
        dir.write("{\"saved\":true,\"curChapter\":0,\"music\":" + std::to_string(c.music) +
                  ",\"effects\":" + std::to_string(c.effects) + "}");
        GameRun run(dir.opts());
        FXSounds::doPlay("CarEngine", 0, 1000, 0.6);
        run.h().rt().deactivate();
        EXPECT_EQ(heard(run.h(), "Melo"), 0);
        EXPECT_EQ(heard(run.h(), "CarEngine"), 0);
        // A sound started while the game is inactive must stay silent too, not just those already
        // playing.
        FXSounds::doPlay("Click");
        EXPECT_EQ(heard(run.h(), "Click"), 0);
        run.h().rt().activate();
        EXPECT_NEAR(heard(run.h(), "Melo"), 0.6 * c.music, 1e-9);
        // CarEngine was started with 0.6 but is heard at 1 after activation with effects on: the
        // switch's level is applied to it.
        EXPECT_NEAR(heard(run.h(), "CarEngine"), c.effects, 1e-9);
        FXSounds::doPlay("Click");
        EXPECT_NEAR(heard(run.h(), "Click"), c.effects, 1e-9);
    }
}

TEST(Startup, ActivationWhileAVideoIsOpenChangesNothing) {
    GameRun run;
    run.h().rt().deactivate();
    // The flag makes activation leave the silence as it is. Once it is cleared, the direct call of
    // onResume brings the music back to 0.6.
    run.main->videoPlaying = true;
    run.h().rt().activate();
    EXPECT_EQ(heard(run.h(), "Melo"), 0);
    run.main->videoPlaying = false;
    run.main->onResume(nullptr);
    EXPECT_NEAR(heard(run.h(), "Melo"), 0.6, 1e-9);
}

// A screen whose art cannot be built ends the start with the reason, whether
// it fails in its constructor or when it is added: a half-made start would
// fail later, on a tap.
TEST(Startup, AScreenThatCannotBeBuiltEndsTheStart) {
    struct Case {
        const char* what;
        const char* symbol;  // made to fail
    } cases[] = {
        {"the more-games screen's own art", "BackButton"},
        {"the chapter list's buttons, made when it is added", "ChapterButton"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The game is not started yet, so the failing symbol is in place before start() builds the
        // screens.
        GameRun run({}, false);
        // The return type is spelled out because a body that just throws would otherwise be
        // deduced as void.
        runtime::Library::Override broken(c.symbol, []() -> runtime::Ptr<runtime::DisplayObject> {
            throw runtime::LibraryError("library: no art for 'Gone'");
        });
        try {
            run.start();
            ADD_FAILURE() << "the start went on";
        } catch (const runtime::FatalError& e) {
            std::string msg = e.what();
            // rfind with position 0 can match at the very beginning alone, so this tests the
            // message's prefix.
            EXPECT_EQ(msg.rfind("the game cannot start: ", 0), 0u) << msg;
            EXPECT_NE(msg.find("no art for 'Gone'"), std::string::npos) << msg;
        }
    }
}
