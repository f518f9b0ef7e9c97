// Random input through the script runner: taps, drags, presses, moves and
// waits on whatever the screen shows, in the menus and in every room the game
// has, on several screen shapes, seeded so a run can be played again.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "playgame/QuorvelBridge.h"
#include "playlib/RandomRun.h"
#include "quorvel/Main.h"
#include "quorvel/ui/ChapterMenu.h"
#include "quorvel/ui/Inventory.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"

namespace {

const char* kUsage =
    "usage: quorvel-monkey [--seed N] [--actions N] [--screen WxH]... [--area menus|N]... [--out DIR] [--trace]\n"
    "  --seed N       first seed (default 1); each run takes the next\n"
    "  --actions N    random actions a run (default 200)\n"
    "  --screen WxH   a screen size in pixels (default 1280x720, 1024x768, 2340x1080 and 1280x1024)\n"
    "  --area A       'menus' or a room number (default the menus and every room the game has)\n"
    "  --out DIR      where a run that found something is written as a script\n"
    "  --trace        print the game's debug trace on standard error\n"
    "Prints a line a run and a script for each finding; exit 0 when nothing was found, 1 otherwise.\n";

struct Screen {
    int w, h;
};

// Splits at the first `x` and needs a whole number from 1 to 16384 on each side: `1280x720` gives
// 1280 and 720, while `12x34x5` fails because `34x5` is not read to its end. On failure `out` may
// be half filled.
bool parseScreen(const std::string& s, Screen& out) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    auto whole = [](const std::string& t, int& v) {
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        return ec == std::errc() && end == t.data() + t.size() && v > 0 && v <= 16384;
    };
    return whole(s.substr(0, x), out.w) && whole(s.substr(x + 1), out.h);
}

std::string roomClass(int n) { return "quorvel.rooms.Room" + std::to_string(n); }

// From the main menu into chapter n, as a player goes.
std::string entryFor(int room) {
    std::string s = "start\n";
    // Room 0 stands for the menus: the script only starts the game.
    if (room == 0) return s;
    s += "tap @menu.playBtn\n";
    // The property counts from 0 and the button names from 1: room 3 waits for `curChapter 2` and
    // then taps `chapters3`.
    s += "tapuntil @chapters.next prop @chapters curChapter " + std::to_string(room - 1) + "\n";
    s += "wait 0.6\n";
    s += "tap @chapters.**chapters" + std::to_string(room) + "\n";
    s += "wait 1.2\n";
    s += "expect room " + std::to_string(room) + "\n";
    return s;
}

}  // namespace

// Plays one random run for each pair of screen and area, prints a line for each, and returns 1 if
// there was a finding or the art could not be loaded. Bad arguments end with 2 before anything is
// loaded.
int main(int argc, char** argv) {
    uint64_t seed = 1;
    int actions = 200;
    std::vector<Screen> screens;
    std::vector<int> areas;
    std::filesystem::path out;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Advances the loop's own `i`, so the value is not read again as an option.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "quorvel-monkey: " << a << " needs a value\n" << kUsage;
                std::exit(2);
            }
            return argv[++i];
        };
        // The text must be consumed to its end and fit the type of `n`, so `12a`, an empty value
        // and a negative seed are refused.
        auto whole = [&](const std::string& v, auto& n) {
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec != std::errc() || end != v.data() + v.size()) {
                std::cerr << "quorvel-monkey: " << a << " takes a whole number, not '" << v << "'\n";
                std::exit(2);
            }
        };
        if (a == "--seed") whole(value(), seed);
        else if (a == "--actions") whole(value(), actions);
        else if (a == "--screen") {
            Screen s{};
            std::string v = value();
            if (!parseScreen(v, s)) {
                std::cerr << "quorvel-monkey: --screen takes WIDTHxHEIGHT, not '" << v << "'\n";
                return 2;
            }
            screens.push_back(s);
        } else if (a == "--area") {
            std::string v = value();
            int n = 0;
            // `menus` leaves `n` at 0, the number `entryFor` takes for the menus.
            if (v != "menus") whole(v, n);
            areas.push_back(n);
        } else if (a == "--out") out = value();
        else if (a == "--trace") trace = true;
        else if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else {
            std::cerr << "quorvel-monkey: unknown argument " << a << "\n" << kUsage;
            return 2;
        }
    }
    runtime::setTraceToStderr(trace);
    // The default sizes apply only when no `--screen` was given; a single one replaces them all.
    if (screens.empty()) screens = {{1280, 720}, {1024, 768}, {2340, 1080}, {1280, 1024}};

    auto& lib = runtime::Library::get();
    try {
        lib.loadChecked(lib.assetDir());
    } catch (const std::exception& e) {
        std::cout << "the art cannot be loaded: " << e.what() << "\n";
        return 1;
    }
    // the rooms the game has now: others are being built
    std::vector<int> rooms;
    // Declared outside the run loops because the tolerated messages hold for all runs; the other
    // fields set below are filled in again for each run.
    play::RandomRunOptions options;
    for (int n = 1; n <= quorvel::ui::ChapterMenu::NUMBER_OF_CHAPTERS; ++n) {
        // A chapter whose room class is absent is left out of the default areas, and the message
        // about that class is put on the tolerated list, since a run could still reach the chapter
        // through the menus.
        if (lib.hasClass(roomClass(n))) rooms.push_back(n);
        else options.tolerated.push_back("no symbol or class named '" + roomClass(n) + "'");
    }
    // Areas named on the command line are used as given, without being compared with `rooms`.
    if (areas.empty()) {
        areas.push_back(0);
        areas.insert(areas.end(), rooms.begin(), rooms.end());
    }

    auto bridge = makeGameBridge();
    int findings = 0, runs = 0;
    for (auto& screen : screens)
        for (int area : areas) {
            // The game keeps state in static members, which outlive a run in this process, so they
            // are reset before the next one starts.
            quorvel::Main::resetStatics();
            quorvel::ui::Inventory::resetStatics();
            options.play = {};
            options.play.headless.screenWidth = screen.w;
            options.play.headless.screenHeight = screen.h;
            options.play.headless.osName = "Linux";
            // The same seed goes to the headless backend and to the choice of actions; both are
            // needed to play a run again.
            options.play.headless.seed = seed;
            options.seed = seed;
            options.actions = actions;
            std::string what = std::to_string(screen.w) + "x" + std::to_string(screen.h) + " " +
                               (area ? "room " + std::to_string(area) : std::string("menus")) + ", seed " +
                               std::to_string(seed);
            auto r = play::randomRun(*bridge, options, entryFor(area));
            ++runs;
            if (r.ok) {
                std::cout << "ok " << what << ": " << r.actions << " actions\n";
            } else {
                ++findings;
                std::cout << "FINDING " << what << ", after " << r.actions << " actions: " << r.finding << "\n";
                // The first line of the script is a comment with the screen, system and seed of
                // the run, which the actions alone do not tell.
                std::string script = "# quorvel-play --screen " + std::to_string(screen.w) + "x" +
                                     std::to_string(screen.h) + " --os Linux --seed " + std::to_string(seed) + "\n" +
                                     r.script;
                if (!out.empty()) {
                    std::filesystem::create_directories(out);
                    // Screen, area and seed make up the name, as in
                    // `finding-1280x720-room3-seed4.play`, so findings of one session do not
                    // overwrite each other.
                    auto file = out / ("finding-" + std::to_string(screen.w) + "x" + std::to_string(screen.h) + "-" +
                                       (area ? "room" + std::to_string(area) : std::string("menus")) + "-seed" +
                                       std::to_string(seed) + ".play");
                    std::ofstream(file) << script;
                    std::cout << "  the run is in " << file.string() << "\n";
                } else {
                    std::cout << script;
                }
            }
            // The seed moves on after passing runs too. With two areas and a first seed of 1, the
            // first screen takes seeds 1 and 2 and the second 3 and 4; to repeat one run, give its
            // seed with just its screen and area.
            ++seed;
        }
    // Resets the statics after the last run as well, while `main` is still active and before
    // static objects are destroyed.
    quorvel::Main::resetStatics();
    quorvel::ui::Inventory::resetStatics();
    std::cout << runs - findings << " passed, " << findings << " failed" << std::endl;
    return findings ? 1 : 0;
}
