/*
 * Runs the built game as a child process and judges it only from outside, by its exit status, its
 * stderr text and the screenshot it saves. One test gives it starts that must fail and looks for
 * the right message; the other lets it run in a window and samples the pixels it drew. Each works
 * in a temporary folder named after the process id, which also stands in for the home directory,
 * so a run does not touch the user's own files. Both skip when no binary has been built.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <SDL.h>
#include <SDL_image.h>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, so failure messages can print a log without
// first asking whether it exists.
std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

// What a player sees when the game cannot start: one clear line, and an exit code.
TEST(WindowBinary, StartupFailuresSayWhy) {
    fs::path bin = fs::path(QUORVEL_BINARY_DIR) / "quorvel";
    if (!fs::exists(bin)) GTEST_SKIP() << "no game binary at " << bin;
    fs::path dir = fs::temp_directory_path() / ("quorvel-fail-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // folders of art, each damaged in its own way
    auto art = [&](const std::string& name, const std::string& json) {
        // Each case gets its own folder, so one art.json does not overwrite another. The returned
        // text is a row of shell assignments put in front of the command; the offscreen and dummy
        // drivers need no display or sound device, which leaves the art as the thing to fail.
        fs::create_directories(dir / name);
        std::ofstream(dir / name / "art.json") << json;
        return "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy QUORVEL_ASSETS='" + (dir / name).string() + "'";
    };
    // Built from the inside out: each pass wraps the text so far as the child of one more sprite,
    // so 10000 passes give 10001 nested objects.
    std::string deep = R"({"kind": "sprite"})";
    for (int i = 0; i < 10000; ++i) deep = R"({"kind": "sprite", "children": [)" + deep + "]}";
    // the game's own art with the main menu's symbol renamed
    fs::copy(QUORVEL_ASSET_DIR, dir / "renamed", fs::copy_options::recursive);
    for (auto& e : fs::recursive_directory_iterator(dir / "renamed")) {
        if (e.path().extension() != ".json") continue;
        std::string text = slurp(e.path());
        // 21 is the length of the name with its two quotes. Searching with the quotes leaves
        // longer names alone, and the new name does not contain the searched text, so the loop
        // ends.
        for (size_t at; (at = text.find("\"quorvel.ui.MainMenu\"")) != std::string::npos;)
            text.replace(at, 21, "\"quorvel.ui.OldMainMenu\"");
        std::ofstream(e.path()) << text;
    }
    struct Case {
        const char* what;
        // Goes straight before the binary in the command, so it may be plain assignments or an env
        // call. The first case unsets both display variables, which leaves the forced x11 driver
        // no server to connect to.
        std::string env;
        std::string said;
    } cases[] = {
        {"no display", "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11", "cannot open a window"},
        {"broken art", art("broken", R"({"symbols": {"quorvel.Broken": {"color": "pink"}}})"),
         "art.json: symbol 'quorvel.Broken'"},
        {"a screen that contains itself",
         art("loop", R"({"symbols": {"quorvel.ui.MainMenu": {"children": [{"name": "me", "symbol": "quorvel.ui.MainMenu"}]}}})"),
         "art.json: symbol 'quorvel.ui.MainMenu' contains itself"},
        {"children ten thousand deep", art("deep", R"({"symbols": {"Deep": )" + deep + "}}"),
         "art.json: symbol 'Deep': its data nests more than"},
        {"a rectangle 2^31 tall", art("tall", R"({"symbols": {"Tall": {"shape": [{"rect": [0, 0, 9, 2147483648]}]}}})"),
         "art.json: symbol 'Tall': 'rect' numbers must be from"},
        {"a screen's symbol renamed",
         "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy QUORVEL_ASSETS='" + (dir / "renamed").string() + "'",
         "the game cannot start: library: no art for 'quorvel.ui.MainMenu'"},
    };
    for (auto& c : cases) {
        // All cases share this file; the shell empties it at each redirect, so the text found
        // comes from the current case.
        fs::path err = dir / "stderr.txt";
        std::string run = "HOME='" + dir.string() + "' XDG_DATA_HOME='" + dir.string() + "' " + c.env + " '" +
                          bin.string() + "' --frames 5 2>'" + err.string() + "'";
        int rc = std::system(run.c_str());
        // A crash gives a nonzero status too, so the message check below is what tells a reported
        // failure from a crash.
        EXPECT_NE(rc, 0) << c.what;
        EXPECT_NE(slurp(err).find(c.said), std::string::npos) << c.what << ": " << slurp(err).substr(0, 2000);
    }
    fs::remove_all(dir);
}

// The game binary in a real X window: it runs two seconds, writes what its
// window shows, and ends cleanly.
TEST(WindowBinary, OpensAWindowThatShowsSomething) {
    fs::path bin = fs::path(QUORVEL_BINARY_DIR) / "quorvel";
    if (!fs::exists(bin)) GTEST_SKIP() << "no game binary at " << bin;
    bool haveXvfb = std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
    // Either one will do: xvfb-run brings its own server, and without it an existing display is
    // used.
    if (!haveXvfb && !std::getenv("DISPLAY")) GTEST_SKIP() << "no display and no xvfb-run";
    fs::path dir = fs::temp_directory_path() / ("quorvel-window-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path shot = dir / "window.png", err = dir / "stderr.txt";
    std::string run = "HOME='" + dir.string() + "' XDG_DATA_HOME='" + dir.string() + "' '" + bin.string() +
                      "' --frames 120 --screenshot '" + shot.string() + "' 2>'" + err.string() + "'";
    // a private X server when there is one to be had, so no window pops up on a desktop
    if (haveXvfb) run = "xvfb-run -a -s '-screen 0 1280x720x24' sh -c \"" + run + "\"";
    int rc = std::system(run.c_str());
    EXPECT_EQ(rc, 0) << slurp(err);
    ASSERT_TRUE(fs::exists(shot)) << slurp(err);

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // A fixed 32-bit format makes each pixel one uint32_t, whatever format the PNG loaded as. The
    // copy is independent, so the loaded surface can be freed before the result is checked.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 720);
    std::set<uint32_t> colours;
    long notBlack = 0;
    // Every second row and column is enough: 640 x 360 = 230400 samples.
    for (int y = 0; y < s->h; y += 2)
        for (int x = 0; x < s->w; x += 2) {
            // pitch is the row length in bytes and may include padding, so the row offset comes
            // from it and not from the width. The mask drops alpha, so opaque black counts as 0.
            uint32_t p = static_cast<uint32_t*>(s->pixels)[size_t(y) * (s->pitch / 4) + x] & 0xffffff;
            colours.insert(p);
            notBlack += p != 0;
        }
    SDL_FreeSurface(s);
    EXPECT_GT(colours.size(), 8u) << "a blank window";
    // 1280 * 720 / 4 is the number of samples, so more than half of them, 115200, must be
    // something other than black.
    EXPECT_GT(notBlack, 1280 * 720 / 4 / 2);
    fs::remove_all(dir);
}
