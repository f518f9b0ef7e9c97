/*
 * Works the menus by pressing their buttons and checks the results: recorded sounds, opened
 * addresses, saved switches and visible screens. Tables of cases cover the sound switches, the
 * store links, the tile's pictures and addresses, and the buttons that change screens. Settings
 * values, QUORVEL_DATA and the store folder are put in place before startGame, so the game meets
 * them from its first moment. The fixtures reload the settings and restore the variable
 * afterwards, since both belong to the whole process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "MenusFixture.h"
#include "TestImages.h"
#include "quorvel/FXSounds.h"
#include "quorvel/Settings.h"
#include "quorvel/ui/ChapterMenu.h"
#include "quorvel/ui/EndScreen.h"
#include "quorvel/ui/HowToPlay.h"
#include "quorvel/ui/IntroScreen.h"
#include "quorvel/ui/Inventory.h"
#include "quorvel/ui/MainMenu.h"
#include "quorvel/ui/MoreMenu.h"
#include "quorvel/ui/OptionsMenu.h"
#include "quorvel/ui/WalktroughScreen.h"
#include "runtime/Bitmap.h"
#include "runtime/Raster.h"
#include "runtime/Runtime.h"

using namespace quorvel;
using menus::lastPlay;
using menus::plays;
using menus::startGame;

namespace {

// Asks the sound service for the volume of the music's channel, so the checks see what is heard
// and not just the saved switch.
double meloVolume(fixture::GameRun& run) { return run.h().sound().volume(FXSounds::$sounds["Melo"].channel); }

// A failed ASSERT in here ends only this helper, and the calling test goes on.
void openOptions(fixture::GameRun& run) {
    run.press(*run.main->menu->optionsBtn);
    ASSERT_TRUE(run.main->options->visible());
}

}  // namespace

// ---- the sound switches

TEST(MenuSwitches, EffectsOffClicksSilentlyAndLeavesTheMusicAlone) {
    // With the effects off a click is still played, at volume 0. The test therefore reads the
    // volume of the last click, not the number of clicks, and expects the music to stay at 0.6
    // throughout.
    auto run = startGame();
    auto& o = *run->main->options;
    openOptions(*run);
    run->press(*o.soundsBtn);
    EXPECT_TRUE(o.soundsOffBtn->visible());
    EXPECT_FALSE(o.soundsBtn->visible());
    EXPECT_EQ(lastPlay(*run, "Click")->volume, 0) << "the click of the switch that silenced the effects";
    EXPECT_DOUBLE_EQ(meloVolume(*run), 0.6);
    run->press(*o.soundsOffBtn);
    EXPECT_EQ(lastPlay(*run, "Click")->volume, 1);
    EXPECT_DOUBLE_EQ(meloVolume(*run), 0.6);

    // with the music off, the effects switch must not bring it back
    run->press(*o.musicOnBtn);
    EXPECT_TRUE(o.musicOffBtn->visible());
    EXPECT_DOUBLE_EQ(meloVolume(*run), 0);
    run->press(*o.soundsBtn);
    run->press(*o.soundsOffBtn);
    EXPECT_DOUBLE_EQ(meloVolume(*run), 0);
    EXPECT_EQ(lastPlay(*run, "Click")->volume, 1);
}

struct SwitchCase {
    const char* name;
    bool effectsOff, musicOff;
};

class MenuSwitches : public ::testing::TestWithParam<SwitchCase> {};

// Two games share one store folder. The first presses the switches; the second must come up with
// the same buttons, music volume and effects level, and keep them through a pause.
TEST_P(MenuSwitches, HoldAcrossARestartWithTheSameStore) {
    auto c = GetParam();
    // Declared first and so removed last, after both games are gone.
    menus::TempDir store;
    backend::HeadlessOptions opts;
    opts.storeDir = store.path;
    {
        // The block destroys the first game before the second opens the same folder.
        auto run = startGame({.opts = opts});
        auto& o = *run->main->options;
        openOptions(*run);
        if (c.effectsOff) run->press(*o.soundsBtn);
        if (c.musicOff) run->press(*o.musicOnBtn);
        // saved at once: the file already holds the switches
        auto file = run->h().rt().store().readFile(run->main->saveKey());
        // With both switches left on nothing was pressed, so the file need not hold these fields
        // yet.
        if (c.effectsOff || c.musicOff) {
            EXPECT_EQ(file["effects"], c.effectsOff ? 0 : 1);
            EXPECT_EQ(file["music"], c.musicOff ? 0 : 1);
        }
    }
    auto run = startGame({.opts = opts});
    auto& o = *run->main->options;
    EXPECT_EQ(o.soundsBtn->visible(), !c.effectsOff);
    EXPECT_EQ(o.soundsOffBtn->visible(), c.effectsOff);
    EXPECT_EQ(o.musicOnBtn->visible(), !c.musicOff);
    EXPECT_EQ(o.musicOffBtn->visible(), c.musicOff);
    EXPECT_DOUBLE_EQ(meloVolume(*run), c.musicOff ? 0 : 0.6);
    EXPECT_DOUBLE_EQ(FXSounds::effectsLevel, c.effectsOff ? 0 : 1);

    // Deactivation silences the music whatever the switch says. Activation must return to the
    // saved choice, 0 or 0.6, and not simply turn the music on.
    run->h().rt().deactivate();
    EXPECT_DOUBLE_EQ(meloVolume(*run), 0);
    run->h().rt().activate();
    EXPECT_DOUBLE_EQ(meloVolume(*run), c.musicOff ? 0 : 0.6);
    EXPECT_DOUBLE_EQ(FXSounds::effectsLevel, c.effectsOff ? 0 : 1);

    // and the switches still work the other way round
    openOptions(*run);
    // Presses whichever effects button is showing, so the result is the opposite of the row: 1 if
    // it began off, 0 if it began on.
    run->press(*(c.effectsOff ? o.soundsOffBtn : o.soundsBtn));
    EXPECT_EQ(run->main->gameInfo()["effects"], c.effectsOff ? 1 : 0);
}

// The last argument names each case after its row, so a failure reads "effectsOff" and not a bare
// index.
INSTANTIATE_TEST_SUITE_P(Settings, MenuSwitches,
                         ::testing::Values(SwitchCase{"bothOn", false, false}, SwitchCase{"effectsOff", true, false},
                                           SwitchCase{"musicOff", false, true}, SwitchCase{"bothOff", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the rate link

struct RateCase {
    const char* name;
    const char* os;
    bool amazon;
    // Held as JSON so that a row can also give a number, such as 42, or null for a value that is
    // not set.
    nlohmann::json appStoreId, packageId;
    const char* url;  // empty: nothing is opened
};

// The settings are shared by the whole process; reloading them keeps one row's ids from reaching
// the next test.
class RateLink : public ::testing::TestWithParam<RateCase> {
protected:
    void TearDown() override { Settings::reload(); }
};

// The system is decided first and the build flag second: an iPad gets the Apple page even with the
// Amazon flag, while on Android the flag swaps the Play page for the amzn address. Linux is
// treated like Android. An id that is not set or not well formed opens nothing at all.
TEST_P(RateLink, OpensTheStorePageOfThePlatform) {
    auto c = GetParam();
    Settings::set("appStoreId", c.appStoreId);
    Settings::set("packageId", c.packageId);
    backend::HeadlessOptions opts;
    opts.osName = c.os;
    auto run = startGame({.amazon = c.amazon, .opts = opts});
    openOptions(*run);
    int clicks = plays(*run, "Click");
    run->press(*run->main->options->rateBtn);
    auto& opened = run->h().urls().opened;
    if (*c.url) {
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], c.url);
    } else {
        // The message is evaluated only if the check fails, and then the list has a first entry to
        // show.
        EXPECT_TRUE(opened.empty()) << opened[0];
    }
    EXPECT_EQ(plays(*run, "Click"), clicks) << "the rate button opens the store silently";
}

// Valid ids for both stores. A row that expects no page spoils just one of them, so the empty
// result has a single cause.
const nlohmann::json kId = "987654321";
const nlohmann::json kPackage = "com.example.heist";
const char* kApple = "https://apps.apple.com/app/id987654321";
const char* kPlay = "https://play.google.com/store/apps/details?id=com.example.heist";

// An app id may be digits in text or a plain number. "42&x=1" would add a parameter to the
// address, and package names with "&", a blank or "../" are refused in the same way, as a whole
// and not with the odd characters cut out.
INSTANTIATE_TEST_SUITE_P(
    Stores, RateLink,
    ::testing::Values(RateCase{"iPhone", "iPhone OS", false, kId, kPackage, kApple},
                      RateCase{"iPadOfTheAmazonBuild", "iPadOS", true, kId, kPackage, kApple},
                      RateCase{"Android", "Android", false, kId, kPackage, kPlay},
                      RateCase{"AndroidAmazonBuild", "Android", true, kId, kPackage,
                               "amzn://apps/android?p=com.example.heist"},
                      RateCase{"Linux", "Linux", false, kId, kPackage, kPlay},
                      RateCase{"numericAppStoreId", "iPhone OS", false, 42, kPackage, "https://apps.apple.com/app/id42"},
                      RateCase{"appStoreIdNotDigits", "iPhone OS", false, "42&x=1", kPackage, ""},
                      RateCase{"appStoreIdMissing", "iPhone OS", false, nullptr, kPackage, ""},
                      RateCase{"packageWithAQuery", "Android", false, kId, "com.example.heist&x=1", ""},
                      RateCase{"packageWithBlanks", "Android", true, kId, "com.example heist", ""},
                      RateCase{"packageThatClimbs", "Android", false, kId, "../../etc", ""},
                      RateCase{"packageMissing", "Android", false, kId, nullptr, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the featured-game tile

namespace {

// Creates the folders on the way. Binary mode matters because the same helper writes image bytes.
void writeFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

}  // namespace

// Gives the game a data folder of its own with a picture that fits, one that is too large, a text
// file with an image's name, and pictures outside moreGames. Files and variable must be ready
// before startGame, which is why it comes last in SetUp.
class FeaturedTile : public ::testing::Test {
protected:
    void SetUp() override {
        const char* env = std::getenv("QUORVEL_DATA");
        // Copied at once, because setenv may invalidate the pointer from getenv. hadData_ tells a
        // variable that was not set from one set to an empty text.
        if (env) oldData_ = env;
        hadData_ = env != nullptr;
        setenv("QUORVEL_DATA", data_.path.c_str(), 1);
        writeFile(data_.path / "moreGames" / "tile.jpg", fixture::pngOf(195, 190));
        writeFile(data_.path / "moreGames" / "big.jpg", fixture::pngOf(390, 380));
        writeFile(data_.path / "moreGames" / "notAnImage.jpg", "hello");
        writeFile(data_.path / "elsewhere" / "tile.jpg", fixture::pngOf(195, 190));
        writeFile(data_.path / "outside.jpg", fixture::pngOf(195, 190));
        // The link's own path lies inside moreGames; only its target shows that it leads out.
        std::filesystem::create_symlink(data_.path / "outside.jpg", data_.path / "moreGames" / "link.jpg");
        run_ = startGame();
    }
    void TearDown() override {
        // The game goes first, while its data folder and the variable are still in place.
        run_.reset();
        if (hadData_) setenv("QUORVEL_DATA", oldData_.c_str(), 1);
        else unsetenv("QUORVEL_DATA");
    }
    ui::MainMenu& menu() { return *run_->main->menu; }
    // A cast to a reference throws if the run has another client, so a wrong setup fails at once.
    runtime::FakeHttpClient& http() { return dynamic_cast<runtime::FakeHttpClient&>(run_->h().rt().http()); }
    // A loaded picture goes in at index 0, beneath the tile's art. The result is null when the
    // first child is not a bitmap.
    std::shared_ptr<runtime::Bitmap> picture() {
        return std::dynamic_pointer_cast<runtime::Bitmap>(menu().featuredGame->childAt(0));
    }
    // A press on the tile, without the release.
    void pressTile() {
        // Bounds taken against null are in stage coordinates, which is what down expects.
        auto b = menu().featuredGame->getBounds(nullptr);
        run_->h().down(b.x + b.width / 2, b.y + b.height / 2);
    }

    menus::TempDir data_;
    std::string oldData_;
    bool hadData_ = false;
    std::unique_ptr<fixture::GameRun> run_;
};

// showOutNow stores both addresses at once, and the picture follows a frame later as the first
// child, so the art stays drawn over it. A picture of 195 x 190 fits as it is and keeps scale 1.
TEST_F(FeaturedTile, LocalPictureGoesUnderTheTileArtAndAPressOpensTheStore) {
    int before = menu().featuredGame->numChildren();
    menu().showOutNow("https://store.example/app/1", "moreGames/tile.jpg");
    EXPECT_EQ(menu().gameUrl, "https://store.example/app/1");
    EXPECT_EQ(menu().imageUrl, "moreGames/tile.jpg");
    run_->h().frames(1);  // files arrive between frames, like downloads
    ASSERT_EQ(menu().featuredGame->numChildren(), before + 1);
    ASSERT_TRUE(picture());
    EXPECT_TRUE(picture()->smoothing());
    EXPECT_EQ(picture()->bitmapData()->width(), 195);
    EXPECT_DOUBLE_EQ(picture()->scaleX(), 1);
    int clicks = plays(*run_, "Click");
    pressTile();
    ASSERT_EQ(run_->h().urls().opened.size(), 1u) << "it opens on the press, before any release";
    EXPECT_EQ(run_->h().urls().opened[0], "https://store.example/app/1");
    EXPECT_EQ(plays(*run_, "Click"), clicks + 1);
}

// 390 x 380 is twice the tile's 195 x 190 in both directions, so the scale comes to 195 / 390 =
// 0.5.
TEST_F(FeaturedTile, PictureLargerThanTheTileIsShrunkToFit) {
    menu().showOutNow("https://store.example/app/1", "moreGames/big.jpg");
    run_->h().frames(1);
    ASSERT_TRUE(picture());
    EXPECT_DOUBLE_EQ(picture()->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(picture()->scaleY(), 0.5);
}

class FeaturedTilePicture : public FeaturedTile, public ::testing::WithParamInterface<std::string> {};

// The store address is a good one in every row, and still the press neither opens it nor clicks:
// the tile only comes alive once a picture has loaded.
TEST_P(FeaturedTilePicture, ThatCannotBeLoadedLeavesTheTileInert) {
    int before = menu().featuredGame->numChildren();
    std::string path = GetParam();
    // The folder's name is known only at run time, so the row carries a marker. It becomes the
    // full path of a picture that does load under its relative name, which leaves the absolute
    // form as the only difference.
    if (path == "ABSOLUTE") path = (data_.path / "moreGames" / "tile.jpg").string();
    menu().showOutNow("https://store.example/app/1", path);
    run_->h().frames(2);
    EXPECT_EQ(menu().featuredGame->numChildren(), before);
    int clicks = plays(*run_, "Click");
    pressTile();
    EXPECT_TRUE(run_->h().urls().opened.empty());
    EXPECT_EQ(plays(*run_, "Click"), clicks);
}

// Some rows leave moreGames, by "..", an absolute path, another folder or a link, and one puts a
// scheme before a good path. The others name nothing that can be shown: no such file, a text, a
// folder, an empty path, or a web address to which the fake client has no answer.
INSTANTIATE_TEST_SUITE_P(Paths, FeaturedTilePicture,
                         ::testing::Values("../outside.jpg", "moreGames/../outside.jpg", "moreGames/../../etc/passwd",
                                           "ABSOLUTE", "file:moreGames/tile.jpg", "elsewhere/tile.jpg",
                                           "moreGames/missing.jpg", "moreGames/notAnImage.jpg", "moreGames/link.jpg",
                                           "moreGames", "", "https://img.example/unanswered.jpg"));

// Two downloads are under way together and both have an answer. Just one child may be added, from
// the second call, and the press must open the second address too.
TEST_F(FeaturedTile, WebPictureArrivesBetweenFramesAndOnlyTheLatestCounts) {
    auto answer = [](const std::string& body) {
        runtime::HttpResult r;
        r.ok = true;
        r.status = 200;
        r.body = body;
        return r;
    };
    // The widths differ, 100 and 120, so the width tells which picture was kept.
    http().respond("https://img.example/old.jpg", answer(fixture::pngOf(100, 100)));
    http().respond("https://img.example/new.jpg", answer(fixture::pngOf(120, 110)));
    int before = menu().featuredGame->numChildren();
    menu().showOutNow("https://store.example/old", "https://img.example/old.jpg");
    menu().showOutNow("https://store.example/new", "https://img.example/new.jpg");
    EXPECT_EQ(menu().featuredGame->numChildren(), before) << "nothing before the answers arrive";
    run_->h().frames(1);
    ASSERT_EQ(menu().featuredGame->numChildren(), before + 1);
    EXPECT_EQ(picture()->bitmapData()->width(), 120);
    pressTile();
    ASSERT_EQ(run_->h().urls().opened.size(), 1u);
    EXPECT_EQ(run_->h().urls().opened[0], "https://store.example/new");
}

struct StoreAddressCase {
    const char* url;
    bool opened;
};

class FeaturedTileAddress : public FeaturedTile, public ::testing::WithParamInterface<StoreAddressCase> {};

// The picture loads in every row, so the tile is alive and each press clicks. Whether anything
// opens depends on the address alone.
TEST_P(FeaturedTileAddress, OnlyWebAndStoreLinksAreOpened) {
    auto c = GetParam();
    menu().showOutNow(c.url, "moreGames/tile.jpg");
    run_->h().frames(1);
    ASSERT_TRUE(picture());
    int clicks = plays(*run_, "Click");
    pressTile();
    auto& opened = run_->h().urls().opened;
    if (c.opened) {
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], c.url);
    } else {
        EXPECT_TRUE(opened.empty()) << opened[0];
    }
    EXPECT_EQ(plays(*run_, "Click"), clicks + 1);
}

// The scheme is matched without regard to case, and the address is opened exactly as given.
// Refused are other schemes, text with no scheme, addresses containing a blank or a line break,
// and a scheme with nothing after it.
INSTANTIATE_TEST_SUITE_P(
    Addresses, FeaturedTileAddress,
    ::testing::Values(StoreAddressCase{"https://store.example/app", true}, StoreAddressCase{"HTTP://STORE.EXAMPLE/", true},
                      StoreAddressCase{"itms-apps://itunes.example/app/id1", true},
                      StoreAddressCase{"market://details?id=com.example.other", true},
                      StoreAddressCase{"amzn://apps/android?p=com.example.other", true},
                      StoreAddressCase{"javascript:alert(1)", false}, StoreAddressCase{"file:///etc/passwd", false},
                      StoreAddressCase{"--help", false}, StoreAddressCase{"https://store.example/a b", false},
                      StoreAddressCase{"https://store.example/\nx", false}, StoreAddressCase{"market:", false},
                      StoreAddressCase{"https://", false}, StoreAddressCase{"", false}));

// ---- buttons that show and hide screens

// Screens and buttons by their names on the root.
struct ScreenCase {
    const char* from;    // the screen the button is on
    const char* button;
    const char* screen;  // the screen it shows or hides
    bool shown;
    // Checked only when true; false makes no claim about the order of the screens.
    bool onTop;
};

class ScreenButtons : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenButtons, ShowOrHideTheirScreenAndClick) {
    auto c = GetParam();
    auto run = startGame();
    Main& m = *run->main;
    auto from = m.child<runtime::Container>(c.from);
    // Shown and raised by hand, so that the button can be pressed without walking there through
    // the other menus.
    from->setVisible(true);
    from->bringToFront();
    int clicks = plays(*run, "Click");
    run->press(*from->child(c.button));
    auto screen = m.child(c.screen);
    EXPECT_EQ(screen->visible(), c.shown);
    if (c.onTop) {
        EXPECT_EQ(menus::topOfRoot(*run), screen.get());
    }
    EXPECT_EQ(plays(*run, "Click"), clicks + 1);
}

// Screens opened from the options must come out on top, since the options stay open beneath them.
// In the two rows for back buttons the button hides the very screen it is on.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenButtons,
                         ::testing::Values(ScreenCase{"menu", "optionsBtn", "options", true, false},
                                           ScreenCase{"menu", "moreBtn", "more", true, false},
                                           ScreenCase{"options", "howToPlayBtn", "howToPlay", true, true},
                                           ScreenCase{"options", "walktroughsBtn", "walktrough", true, true},
                                           ScreenCase{"options", "moreBtn", "more", true, true},
                                           ScreenCase{"options", "backBtn", "options", false, false},
                                           ScreenCase{"howToPlay", "back", "howToPlay", false, false}),
                         [](const auto& info) {
                             // Screen and button together, because moreBtn occurs on two screens
                             // and the names of the cases must be unique.
                             return std::string(info.param.from) + "_" + info.param.button;
                         });

TEST(MainMenu, PlayOpensTheChapterListOnTheFirstChapterNotCompleted) {
    auto run = menus::startWithChapters(4);
    auto& chapters = *run->main->chapters;
    // Moves the list away first, so that landing on index 4 can only come from the play button.
    // The row then stands four steps to the left.
    chapters.initChapter(11);
    run->press(*run->main->menu->playBtn);
    EXPECT_TRUE(chapters.visible());
    EXPECT_FALSE(run->main->menu->visible());
    EXPECT_EQ(chapters.curChapter, 4);
    EXPECT_DOUBLE_EQ(chapters.row->x(), -4 * chapters.step());
}

// No chapter has been entered, so main->game is null; the button must work without it and must not
// create one.
TEST(OptionsMenu, MainMenuButtonWithoutAGame) {
    auto run = startGame();
    openOptions(*run);
    run->press(*run->main->options->menuBtn);
    EXPECT_TRUE(run->main->menu->visible());
    EXPECT_FALSE(run->main->options->visible());
    EXPECT_FALSE(run->main->game);
}

// Leaving in the middle of a room with a closeup open has to clear what the room put on the root.
// The game object itself stays and is only hidden.
TEST(OptionsMenu, MainMenuButtonLeavesTheRoomBeingPlayed) {
    fixture::FixtureRooms rooms(3);
    auto run = menus::startWithChapters(2);
    run->enter(5);
    run->h().seconds(1.1);
    run->press(*run->main->game->intro->introText);
    run->h().frames(1);
    run->press(*run->room().child("closeup_btn_2"));
    ASSERT_TRUE(Main::backBtn) << "a closeup is open";
    // The list counts from 0 and rooms from 1, so room 5 is index 4.
    EXPECT_EQ(run->main->chapters->curChapter, 4);

    run->press(*run->main->game->inventory->options);
    ASSERT_TRUE(run->main->options->visible());
    run->press(*run->main->options->menuBtn);
    EXPECT_FALSE(Main::backBtn);
    // The static pointer and the child on the root are separate traces of the arrow, and clearing
    // one does not remove the other.
    EXPECT_FALSE(run->main->getChildByName("backBtn"));
    EXPECT_FALSE(run->main->game->visible());
    EXPECT_TRUE(run->main->menu->visible());
    EXPECT_FALSE(run->main->options->visible());

    // the next play opens on the first chapter not completed, not on the room left
    run->press(*run->main->menu->playBtn);
    EXPECT_TRUE(run->main->chapters->visible());
    EXPECT_EQ(run->main->chapters->curChapter, 2);
}

// Room 20 is the last one. Finishing it raises the saved count from 19 to 20 and leads to the end
// screen instead of another room.
TEST(EndScreen, ProceedShowsTheMainMenuWithMoreGamesOnTop) {
    fixture::FixtureRooms rooms(3);
    auto run = menus::startWithChapters(19);
    run->enter(20);
    run->h().seconds(1.1);
    run->press(*run->main->game->intro->introText);
    // a real scene's art lies in its children, which the solved-room step hides
    run->room().setBaseShape({});
    run->room().refreshFrame();
    // Starts the next-room step, which needs the second that follows to reach the end screen.
    run->room().roomReady(false);
    run->h().seconds(1);
    auto& end = *run->main->end;
    ASSERT_TRUE(end.visible()) << "the next-room step after room 20 shows the end screen";
    EXPECT_EQ(run->main->gameInfo()["curChapter"], 20);
    // the game above it draws nothing: the bottom of the screen shows the same
    // plain background as the middle (pixel x 260 is layout x 100 on 1280x720)
    auto sameBackground = [&] {
        // Compares a point near the bottom, y 690 of 720, with one in the middle of the same
        // column; any game art left at the bottom would make them differ. Without a captured
        // picture the result is false, so the check cannot pass by accident.
        auto px = run->h().screenPixels();
        return px && px->getPixel32(260, 690) == px->getPixel32(260, 400);
    };
    EXPECT_TRUE(sameBackground()) << "the end screen";

    int clicks = plays(*run, "Click");
    run->press(*end.proceed);
    EXPECT_FALSE(end.visible());
    EXPECT_TRUE(run->main->menu->visible());
    EXPECT_TRUE(run->main->more->visible());
    EXPECT_EQ(menus::topOfRoot(*run), run->main->more.get());
    EXPECT_EQ(plays(*run, "Click"), clicks + 1);
    // With this screen closed the same two points show the main menu, so the comparison is made a
    // second time for that screen.
    run->press(*run->main->more->backBtn);
    EXPECT_TRUE(sameBackground()) << "the main menu, seen through the game";
}

// From the start through the main menu and the chapter list into room 1's
// scene, and back to the main menu through the options.
TEST(MenusPlaythrough, IntoRoomOneAndBackThroughTheOptions) {
    fixture::FixtureRooms rooms(3);
    auto run = startGame();
    Main& m = *run->main;
    ASSERT_TRUE(m.menu->visible());
    run->press(*m.menu->playBtn);
    ASSERT_TRUE(m.chapters->visible());
    // Index 0 in the list is room 1.
    run->press(*m.chapters->chapters[0]);
    ASSERT_TRUE(m.game);
    EXPECT_EQ(Game::room->roomId, 1);
    EXPECT_EQ(m.game->inventory->roomNum->text(), "1");
    run->h().seconds(1);
    // room 1's tutorial keeps the options shut while its panel shows; the
    // fixture scene runs none, so its panel stands faded as after stage 4
    m.game->intro->setAlpha(0);
    run->press(*m.game->inventory->options);
    ASSERT_TRUE(m.options->visible());
    EXPECT_EQ(menus::topOfRoot(*run), m.options.get());
    run->press(*m.options->menuBtn);
    EXPECT_TRUE(m.menu->visible());
    EXPECT_FALSE(m.options->visible());
    EXPECT_FALSE(m.game->visible());
    auto& play = *m.menu->playBtn;
    auto b = play.getBounds(nullptr);
    // Visible flags would not reveal a layer that draws nothing but still catches taps. The hit
    // test in the middle of the button has to return the button itself.
    EXPECT_EQ(run->h().stage().hitTest(b.x + b.width / 2, b.y + b.height / 2), &play);
}
