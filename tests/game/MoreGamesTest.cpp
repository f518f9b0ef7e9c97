/*
 * Runs a headless game whose list of other games comes over HTTP, and checks what the list puts on
 * the more-games screen and the main menu tile, which links may be opened, which picture files may
 * be read, and what happens when the list cannot be used. Most tests route answers on a loopback
 * server, call start(), let net->settle() wait for the traffic, and then look at the screen, the
 * menu and the recorded opened addresses. Settings, the QUORVEL_DATA variable and
 * Main::IS_AMAZON_STORE are shared by the whole process, so the fixture and DataDir set them
 * before a game starts and reload Settings afterwards.
 */
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "GameFixture.h"
#include "TestImages.h"
#include "LoopbackHttpServer.h"
#include "quorvel/ExternalLinks.h"
#include "quorvel/Settings.h"
#include "quorvel/ui/MainMenu.h"
#include "quorvel/ui/MoreGamesLoader.h"
#include "quorvel/ui/MoreMenu.h"
#include "runtime/Bitmap.h"
#include "runtime/Trace.h"

using namespace quorvel;
namespace fs = std::filesystem;

namespace {

// Has to equal the path start() puts after the server's base, plus the list name used for a
// "Linux" game that is not the Amazon build. The platform tests below cover the other names.
const std::string kListPath = "/appscreens/pelmora/moreGames.xml";

// Escapes text for a double-quoted XML attribute. Going character by character keeps the added
// ampersands from being escaped again: a&b"c becomes a&amp;b&quot;c.
std::string attr(const std::string& v) {
    std::string out;
    for (char c : v) {
        if (c == '&') out += "&amp;";
        else if (c == '"') out += "&quot;";
        else if (c == '<') out += "&lt;";
        else out += c;
    }
    return out;
}

std::string moreGamesXml(const std::string& storeUrl, const std::string& imageUrl, const std::string& tileUrl = "",
                         const std::string& tileImage = "") {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MOREGAMES>\n";
    s += "  <FEATURED STOREURL=\"" + attr(storeUrl) + "\" IMAGEURL=\"" + attr(imageUrl) + "\">Served</FEATURED>\n";
    // An empty tileUrl leaves the GAME entry out altogether, and tileImage is then ignored.
    if (!tileUrl.empty())
        s += "  <GAME STOREURL=\"" + attr(tileUrl) + "\" IMAGEURL=\"" + attr(tileImage) + "\">Served</GAME>\n";
    return s + "</MOREGAMES>\n";
}

struct Entry {
    std::string storeUrl, imageUrl;
};

// The first entry of that kind in one of the game's own copies.
Entry shipped(const std::string& file, const char* kind) {
    pugi::xml_document doc;
    doc.load_file((Settings::gameDataDir() / "moreGames" / file).c_str());
    // A missing node or attribute in pugixml is a null handle that reads as an empty string, so an
    // absent entry gives empty fields here, not a crash. The strings are copied into Entry and
    // outlive the document.
    auto e = doc.child("MOREGAMES").child(kind);
    return {e.attribute("STOREURL").as_string(), e.attribute("IMAGEURL").as_string()};
}

// A game data folder of a test's own, holding a copy of the shipped moreGames/.
class DataDir {
public:
    DataDir() {
        // Taken before QUORVEL_DATA changes, because afterwards gameDataDir() is meant to name the
        // new folder.
        auto shippedDir = Settings::gameDataDir() / "moreGames";
        // The process id keeps parallel test processes apart, and the counter keeps folders made
        // within one process apart.
        dir = fs::temp_directory_path() / ("quorvel-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        fs::create_directories(dir);
        fs::copy(shippedDir, dir / "moreGames", fs::copy_options::recursive);
        ::setenv("QUORVEL_DATA", dir.c_str(), 1);
        Settings::reload();
    }
    ~DataDir() {
        ::unsetenv("QUORVEL_DATA");
        // Runs after the variable is gone, so Settings no longer points at the folder removed
        // next.
        Settings::reload();
        // The error_code overload reports a failed removal without throwing, which would end the
        // program from inside a destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void write(const std::string& rel, const std::string& bytes) {
        fs::create_directories((dir / rel).parent_path());
        // Replaces a file of the same name, so a test can overwrite a shipped list. The temporary
        // stream closes at the end of the statement, so the bytes are on disk when write()
        // returns.
        std::ofstream(dir / rel, std::ios::binary) << bytes;
    }
    fs::path dir;

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
};

class MoreGamesTest : public ::testing::Test {
protected:
    ~MoreGamesTest() override {
        // The wait object was made from the game's harness, so it is let go first. Settings are
        // reloaded last, when no game is left running on the values start() set.
        net.reset();
        run.reset();
        Settings::reload();
    }

    // A game whose more-games list comes from `server` (or from nothing listening when null).
    void start(fixture::LoopbackHttpServer* server, const std::string& os = "Linux", bool amazon = false) {
        // A test may call start() many times in a loop; each call drops the earlier game along
        // with its recorded addresses and sounds.
        net.reset();
        run.reset();
        backend::HeadlessOptions opts;
        opts.osName = os;
        run = std::make_unique<fixture::GameRun>(opts, false);
        net = std::make_unique<fixture::NetworkWait>(run->h());
        std::string base = server ? server->base()
                                  : "http://127.0.0.1:" + std::to_string(fixture::LoopbackHttpServer::unusedPort());
        // The settings and the Amazon flag must be in place before run->start(). The flag is
        // written on every call, so a value left by an earlier test does not carry over.
        Settings::set("moreGames.server", base + "/appscreens/pelmora/");
        Settings::set("moreGames.timeoutSeconds", 0.5);
        Main::IS_AMAZON_STORE = amazon;
        run->start();
    }

    ui::MoreMenu& more() { return *run->main->more; }
    // Gives null unless the featured holder exists and has exactly one child, a Bitmap, so one
    // ASSERT_TRUE(picture()) covers all of that. The pointer does not own the bitmap and must not
    // be kept across start().
    runtime::Bitmap* picture() {
        auto f = more().featured;
        return f && f->numChildren() == 1 ? dynamic_cast<runtime::Bitmap*>(f->getChildAt(0)) : nullptr;
    }
    void showScreen() {
        more().bringToFront();
        more().setVisible(true);
    }
    // Refers to the current run's list, which grows with each opened address; start() replaces the
    // run and so ends the reference.
    const std::vector<std::string>& opened() { return run->h().urls().opened; }
    bool clickPlayed() {
        for (auto& p : run->h().sound().plays())
            if (p.name == "Click") return true;
        return false;
    }

    std::unique_ptr<fixture::GameRun> run;
    std::unique_ptr<fixture::NetworkWait> net;
};

TEST_F(MoreGamesTest, ServedListFillsTheScreenAndTheMenuTile) {
    fixture::LoopbackHttpServer server;
    const std::string store = "https://play.google.com/store/apps/details?id=com.example.served";
    // The two entries use different kinds of picture address: a full URL on the server for the
    // screen, and a path in the game's data for the tile.
    server.route(kListPath, {200, moreGamesXml(store, server.base() + "/pictures/featured.png",
                                               "market://details?id=com.example.tile", "moreGames/195x190_sample1.jpg")});
    server.route("/pictures/featured.png", {200, fixture::pngOf(428, 274)});
    start(&server);

    // opened before the list arrives: the bare screen, and a download button that does nothing
    showScreen();
    EXPECT_FALSE(more().featured);
    // Nothing has been settled yet, so there is no address to open. The same button is pressed
    // again once the list is in.
    run->press(*more().downloadBtn);
    EXPECT_TRUE(opened().empty());

    net->settle();
    EXPECT_EQ(more().pathToXML, server.base() + kListPath);
    EXPECT_EQ(more().gameUrl, store);
    ASSERT_TRUE(picture());
    EXPECT_EQ(picture()->bitmapData()->width(), 428);
    EXPECT_EQ(picture()->bitmapData()->height(), 274);
    EXPECT_EQ(picture()->x(), 274);
    EXPECT_EQ(picture()->y(), 103);
    EXPECT_TRUE(picture()->smoothing());
    EXPECT_EQ(more().getChildAt(0), more().featured.get()) << "the picture lies under the screen's own art";
    EXPECT_EQ(ui::MainMenu::_instance->gameUrl, "market://details?id=com.example.tile");
    EXPECT_EQ(ui::MainMenu::_instance->imageUrl, "moreGames/195x190_sample1.jpg");

    // Forgets the earlier press of this button, so the click found below can only come from later
    // ones.
    run->h().sound().clearHistory();
    run->press(*more().downloadBtn);
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened()[0], store);
    EXPECT_TRUE(clickPlayed());
    // The picture is a second way to the same address, so a second entry is expected after the
    // button's.
    run->press(*more().featured);
    ASSERT_EQ(opened().size(), 2u);
    EXPECT_EQ(opened()[1], store);

    run->press(*more().backBtn);
    EXPECT_FALSE(more().visible());
    // The list must be the first request, since the picture's address is known only from the list.
    EXPECT_EQ(server.requests().front(), kListPath);
}

// One way for the served list to be unusable. The name becomes part of the test's name, so it must
// be unique and made of letters, digits or underscores.
struct Failure {
    const char* name;
    fixture::LoopbackHttpServer::Answer answer;
    bool serverDown = false;
};

class MoreGamesFallback : public MoreGamesTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(MoreGamesFallback, ReadsTheGamesOwnCopy) {
    fixture::LoopbackHttpServer server;
    server.route(kListPath, GetParam().answer);
    // With serverDown the game is pointed at an unused port, and the answer routed above is never
    // asked for.
    start(GetParam().serverDown ? nullptr : &server);
    net->settle();

    // The expected values are read from the shipped list, so changing a link there needs no change
    // here. Only the picture's size is fixed.
    auto featured = shipped("moreGames.xml", "FEATURED");
    auto tile = shipped("moreGames.xml", "GAME");
    EXPECT_EQ(more().pathToXML, "moreGames/moreGames.xml");
    EXPECT_EQ(more().gameUrl, featured.storeUrl);
    EXPECT_EQ(more().imageUrl, featured.imageUrl);
    ASSERT_TRUE(picture());
    EXPECT_EQ(picture()->bitmapData()->width(), 428);
    EXPECT_EQ(picture()->bitmapData()->height(), 274);
    EXPECT_EQ(ui::MainMenu::_instance->gameUrl, tile.storeUrl);
    EXPECT_EQ(ui::MainMenu::_instance->imageUrl, tile.imageUrl);
}

// A well-formed list followed by a comment whose filler alone is kListLimit characters long. The
// body is therefore over the limit by the length of the list and the comment marks, and size is
// the only reason to refuse it.
std::string oversizedList() {
    std::string body = moreGamesXml("https://example.com/big", "moreGames/428x274android.jpg");
    return body + "<!--" + std::string(ui::MoreGamesLoader::kListLimit, 'x') + "-->";
}

// Several answers are wrong in just one respect. ServerError carries a proper list, so only its
// status can rule it out; OtherRoot has a FEATURED entry under the wrong root; NoFeatured shows
// that a GAME entry alone is not enough.
INSTANTIATE_TEST_SUITE_P(
    AnyFailure, MoreGamesFallback,
    ::testing::Values(Failure{"ServerDown", {}, true}, Failure{"NotFound", {404, "gone"}},
                      Failure{"ServerError", {500, moreGamesXml("https://example.com/x", "moreGames/x.jpg")}},
                      Failure{"NoAnswerInTime", {200, "", true}}, Failure{"TooLarge", {200, oversizedList()}},
                      Failure{"NotXml", {200, "<html><body>Sign in to the network</body></html"}},
                      Failure{"OtherRoot", {200, "<LIST><FEATURED STOREURL=\"https://example.com\" IMAGEURL=\"a\"/></LIST>"}},
                      Failure{"NoFeatured", {200, "<MOREGAMES><GAME STOREURL=\"https://example.com\" IMAGEURL=\"a\"/></MOREGAMES>"}},
                      Failure{"Empty", {200, ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// A served list with FEATURED but no GAME counts as usable. The tile is not filled in from the
// game's own copy, although that copy has a GAME entry, so the two sources are not mixed.
TEST_F(MoreGamesTest, ListWithoutGameFillsOnlyTheScreen) {
    fixture::LoopbackHttpServer server;
    server.route(kListPath, {200, moreGamesXml("https://example.com/only", "moreGames/428x274android.jpg")});
    start(&server);
    net->settle();
    EXPECT_EQ(more().gameUrl, "https://example.com/only");
    EXPECT_TRUE(picture());
    EXPECT_EQ(ui::MainMenu::_instance->gameUrl, "");
}

TEST_F(MoreGamesTest, PictureThatCannotLoadLeavesTheDownloadButtonWorking) {
    fixture::LoopbackHttpServer server;
    // No route is set for the picture. A failed picture does not discard the list: its store
    // address stays in use and the own copy is not read instead.
    server.route(kListPath, {200, moreGamesXml("https://example.com/game", server.base() + "/missing.png")});
    start(&server);
    net->settle();
    EXPECT_FALSE(more().featured);
    showScreen();
    run->press(*more().downloadBtn);
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened()[0], "https://example.com/game");
}

// Store addresses from a list are opened only as web addresses or store links.
TEST_F(MoreGamesTest, OnlyWebAddressesAndStoreLinksAreOpened) {
    struct Case {
        const char* url;
        bool opens;
    };
    for (auto [url, opens] : {Case{"https://example.com/game", true}, Case{"HTTP://Example.com/game", true},
                              Case{"market://details?id=com.example.game", true},
                              Case{"amzn://apps/android?p=com.example.game", true},
                              Case{"itms-apps://apps.example.com/app/id1", true}, Case{"javascript:alert(1)", false},
                              Case{"file:///etc/passwd", false}, Case{"-a https://example.com", false},
                              Case{"https://exa mple.com", false}, Case{"ftp://example.com/game", false},
                              Case{"https:///nohost", false}, Case{"", false}, Case{"market:details", false},
                              Case{"xdg-open://example.com", false}}) {
        SCOPED_TRACE(url);
        fixture::LoopbackHttpServer server;
        server.route(kListPath, {200, moreGamesXml(url, "moreGames/428x274android.jpg")});
        start(&server);
        net->settle();
        // The address is kept as served even when it will be refused, so the refusal happens on
        // opening, not on reading. It also proves that the own copy was not used instead.
        ASSERT_EQ(more().gameUrl, url) << "the list itself was read";
        showScreen();
        run->press(*more().downloadBtn);
        if (more().featured) run->press(*more().featured);
        std::vector<std::string> expected;
        if (opens) expected = {url, url};  // the button and the picture
        EXPECT_EQ(opened(), expected);
    }
}

// Picture paths from a list are read only from inside the game's moreGames/ folder.
TEST_F(MoreGamesTest, PicturePathsOutsideMoreGamesAreNotRead) {
    DataDir data;
    // The two pictures differ in size, 11 and 12 pixels, so a width of 12 at the end shows which
    // file was loaded. The outside one is a real image, so it cannot be refused as unreadable.
    data.write("outside.png", fixture::pngOf(11, 11));
    data.write("moreGames/inside.png", fixture::pngOf(12, 12));
    // This path looks harmless as text, with no ".." in it; only following the link reveals that
    // it leads outside the folder.
    fs::create_symlink(data.dir / "outside.png", data.dir / "moreGames" / "link.png");
    const std::string abs = (data.dir / "outside.png").string();
    for (std::string path : std::vector<std::string>{"moreGames/../outside.png", "../outside.png", "outside.png", abs, "file://" + abs,
                             "moreGames/link.png", std::string("moreGames\\..\\outside.png"), "moreGames/%2e%2e/outside.png",
                             "moreGames//../outside.png", "./moreGames/../outside.png", std::string("moreGames/")}) {
        SCOPED_TRACE(path);
        fixture::LoopbackHttpServer server;
        server.route(kListPath, {200, moreGamesXml("https://example.com/game", path)});
        start(&server);
        net->settle();
        // Shows that the served list was the one read, so the bare screen below is due to the path
        // and not to a failed list.
        ASSERT_EQ(more().imageUrl, path);
        EXPECT_FALSE(more().featured);
    }
    // the same list with a picture inside the folder does show it
    fixture::LoopbackHttpServer server;
    // Without this counterpart the loop above would also pass if no picture were ever shown.
    server.route(kListPath, {200, moreGamesXml("https://example.com/game", "moreGames/inside.png")});
    start(&server);
    net->settle();
    ASSERT_TRUE(picture());
    EXPECT_EQ(picture()->bitmapData()->width(), 12);
}

// What one system and build should ask for: the list's file name, the featured picture within
// moreGames/, and how its store address begins.
struct Platform {
    const char* name;
    const char* os;
    bool amazon;
    const char* file;
    const char* picture;
    const char* storePrefix;
};

class MoreGamesPlatform : public MoreGamesTest, public ::testing::WithParamInterface<Platform> {};

// Offline, each platform and build asks for its own list and fills the screen from the copy of that name.
TEST_P(MoreGamesPlatform, AsksForItsListAndFallsBackToTheSameCopy) {
    const Platform& p = GetParam();
    // Does not go through start(), which would point moreGames.server at the loopback address;
    // here the game keeps its configured server and the harness's own HTTP client.
    run.reset();
    backend::HeadlessOptions opts;
    opts.osName = p.os;
    run = std::make_unique<fixture::GameRun>(opts, false);
    Main::IS_AMAZON_STORE = p.amazon;
    run->start();
    run->h().frames(3);

    // The cast to a reference throws if the client is not the fake one, so the test fails at once.
    auto& fake = dynamic_cast<runtime::FakeHttpClient&>(run->h().rt().http());
    ASSERT_FALSE(fake.requests().empty());
    EXPECT_EQ(fake.requests()[0], "https://games.example.com/appscreens/pelmora/" + std::string(p.file));
    EXPECT_EQ(more().pathToXML, "moreGames/" + std::string(p.file));
    EXPECT_EQ(more().imageUrl, "moreGames/" + std::string(p.picture));
    // rfind with position 0 can only match at the very start, so a result of 0 means the address
    // begins with the prefix; otherwise it is npos.
    EXPECT_EQ(more().gameUrl.rfind(p.storePrefix, 0), 0u) << more().gameUrl;
    ASSERT_TRUE(picture());
    EXPECT_EQ(picture()->bitmapData()->width(), 428);
    EXPECT_EQ(ui::MainMenu::_instance->imageUrl, "moreGames/195x190_sample1.jpg");
}

// The iPad case sets the Amazon flag and still expects the iOS list, so the system takes
// precedence over the build flag.
INSTANTIATE_TEST_SUITE_P(
    ByPlatform, MoreGamesPlatform,
    ::testing::Values(Platform{"Desktop", "Linux", false, "moreGames.xml", "428x274android.jpg", "https://play.google.com/"},
                      Platform{"AmazonBuild", "Android", true, "moreGamesAMZ.xml", "428x274android.jpg", "amzn://"},
                      Platform{"IPhone", "iPhone OS", false, "moreGamesIOS.xml", "428x274iOS.jpg", "https://apps.apple.com/"},
                      Platform{"IPadOfTheAmazonBuild", "iPad", true, "moreGamesIOS.xml", "428x274iOS.jpg",
                               "https://apps.apple.com/"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoreGamesTest, BrokenOwnCopyLeavesTheScreenBare) {
    // One copy is cut off in the middle of a tag; the other is a single character over the size
    // limit.
    for (std::string copy : std::vector<std::string>{"<MOREGAMES><FEATURED", std::string(ui::MoreGamesLoader::kListLimit + 1, ' ')}) {
        DataDir data;
        data.write("moreGames/moreGames.xml", copy);
        // Emptied for each copy, so that the lines checked at the end belong to this run.
        runtime::clearTrace();
        start(nullptr);
        net->settle();
        EXPECT_EQ(more().pathToXML, "moreGames/moreGames.xml");
        EXPECT_FALSE(more().featured);
        EXPECT_EQ(more().gameUrl, "");
        EXPECT_EQ(ui::MainMenu::_instance->gameUrl, "");
        showScreen();
        run->press(*more().downloadBtn);
        EXPECT_TRUE(opened().empty());
        EXPECT_FALSE(runtime::traceLines().empty());
        // Ends the game while its data folder still exists; data is destroyed at the close of each
        // pass, and the next pass makes a new folder.
        run.reset();
    }
}

// The copies that ship with the game must be usable lists with pictures of the sizes the screens expect.
TEST(MoreGamesCopies, AreUsableListsWithTheirPictures) {
    for (const char* file : {"moreGames.xml", "moreGamesIOS.xml", "moreGamesAMZ.xml"}) {
        SCOPED_TRACE(file);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((Settings::gameDataDir() / "moreGames" / file).c_str()));
        auto root = doc.child("MOREGAMES");
        // The sizes are fixed per kind: 428 by 274 for the screen's picture, 195 by 190 for the
        // menu tile. Every shipped list needs both entries.
        for (auto [kind, w, h] : {std::tuple{"FEATURED", 428, 274}, std::tuple{"GAME", 195, 190}}) {
            auto e = root.child(kind);
            ASSERT_TRUE(e) << kind;
            EXPECT_TRUE(ExternalLinks::isOpenable(e.attribute("STOREURL").as_string()));
            // Asks the loader's own lookup for the file, so a shipped picture must also satisfy
            // the path rules applied to lists.
            auto picture = ui::MoreGamesLoader::localFile(e.attribute("IMAGEURL").as_string());
            ASSERT_TRUE(picture) << e.attribute("IMAGEURL").as_string();
            std::ifstream in(*picture, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            int pw = 0, ph = 0;
            // Measures the file's actual bytes; the size written in a picture's name proves
            // nothing.
            ASSERT_TRUE(fixture::imageSize(bytes, pw, ph));
            EXPECT_EQ(pw, w);
            EXPECT_EQ(ph, h);
        }
    }
}

}  // namespace
