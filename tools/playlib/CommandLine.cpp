/*
 * Turns the command line into options plus one script, then plays that script and gives the
 * process its exit code. parseCommandLine checks the words and fills a CommandLine, and playMain
 * picks the input, prepares the store folder and hands over to a Player. Usage text and bad-option
 * messages are printed before a Player exists, so no part of the game runs for them. Exit code 2
 * covers a bad command line and an unreadable script here, and Player::run returns the same code
 * for a script with errors.
 */
#include "playlib/CommandLine.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sys/utsname.h>

#include "runtime/Trace.h"

namespace play {

const char* const kUsage =
    "usage: quorvel-play [options] SCRIPT        (SCRIPT '-' reads standard input)\n"
    "  --screen WxH    screen size in pixels (default 1280x720)\n"
    "  --os NAME       operating system name the device reports (default this machine's)\n"
    "  --store DIR     store folder (default a fresh temporary one)\n"
    "  --seed N        random seed (default 1)\n"
    "  --amazon        the Amazon-store build\n"
    "  --adverts       adverts as the game shows them: ready once loaded, over the stage until closed\n"
    "  --shots DIR     folder for relative shot files\n"
    "  --trace         print the game's debug trace on standard error\n"
    "Each failed check prints 'FAIL <line>: <command>: <what it found>'; the last line\n"
    "is 'N passed, N failed'. Exit 0 when nothing failed, 1 otherwise. A script with\n"
    "errors (unknown command, bad arguments, unknown root) is not run: each error\n"
    "prints 'ERROR <line>: <command>: <message>' and the exit code is 2.\n";

namespace {

// Falls back to a fixed name when uname fails or reports an empty one, so the default is never
// empty, matching the check that --os makes on its value.
std::string realOsName() {
    utsname u{};
    if (uname(&u) == 0 && u.sysname[0]) return u.sysname;
    return "Linux";
}

// True only when the whole text is one number: "12" passes, while "12px", " 12", "+12" and an
// empty string fail, as does a value too large for T. Without the test on `end`, "12px" would be
// read as 12.
template <class T>
bool parseWhole(const std::string& s, T& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// Splits at the first 'x', so "1280x720" gives 1280 and 720, while "1280x720x2" fails because
// "720x2" is not a whole number. On failure w and h may already hold new values; the caller then
// drops the options they belong to.
bool parseScreen(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    return parseWhole(s.substr(0, x), w) && parseWhole(s.substr(x + 1), h) && w > 0 && h > 0;
}

}  // namespace

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    cl.options.headless.osName = realOsName();
    cl.options.headless.checkArt = true;  // the art as the game's start takes it
    bool haveScript = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next word as the option's value and moves i onto it, so the loop's own step
        // goes past both. With "--seed 7 a.txt", i goes from 0 to 1 here and the loop continues at
        // the script. The value is taken even if it starts with '-'.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option later in the line is still an error;
            // help only lifts the need for a script.
            cl.help = true;
        } else if (a == "--screen") {
            if (!value(v)) return std::nullopt;
            if (!parseScreen(v, cl.options.headless.screenWidth, cl.options.headless.screenHeight)) {
                error = "--screen takes WIDTHxHEIGHT in pixels, such as 1280x720, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--os") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) {
                error = "--os needs a name";
                return std::nullopt;
            }
            cl.options.headless.osName = v;
        } else if (a == "--store") {
            if (!value(v)) return std::nullopt;
            cl.options.headless.storeDir = v;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!parseWhole(v, cl.options.headless.seed)) {
                error = "--seed takes a whole number, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--amazon") {
            cl.options.amazon = true;
        } else if (a == "--adverts") {
            cl.options.headless.placeholderAdverts = true;
        } else if (a == "--shots") {
            if (!value(v)) return std::nullopt;
            cl.options.shotsDir = v;
        } else if (a == "--trace") {
            // A lone "-" is one character long and so passes on to the script branch, where it
            // means standard input.
            cl.trace = true;
        } else if (a.size() > 1 && a[0] == '-') {
            error = "unknown option " + a;
            return std::nullopt;
        } else if (haveScript) {
            error = "one script only: '" + cl.script + "' and '" + a + "'";
            return std::nullopt;
        } else {
            cl.script = a;
            haveScript = true;
        }
    }
    if (!haveScript && !cl.help) {
        error = "no script given";
        return std::nullopt;
    }
    return cl;
}

int playMain(int argc, char** argv, GameBridge& bridge) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = parseCommandLine(args, error);
    if (!cl) {
        std::cerr << "quorvel-play: " << error << '\n' << kUsage;
        return 2;
    }
    if (cl->help) {
        std::cout << kUsage;
        return 0;
    }
    Script script;
    if (cl->script == "-") {
        script = parseScript(std::cin);
    } else {
        // A script read from a file is parsed together with its folder, "a" for "a/b.txt"; one
        // from standard input has no folder to pass.
        std::ifstream in(cl->script);
        if (!in) {
            std::cerr << "quorvel-play: cannot read " << cl->script << '\n';
            return 2;
        }
        script = parseScript(in, std::filesystem::path(cl->script).parent_path());
    }
    // Set before the Player is built, so that it already applies while the runtime is being set
    // up.
    runtime::setTraceToStderr(cl->trace);
    if (!cl->options.headless.storeDir.empty()) {
        std::error_code ec;  // a folder that cannot be made shows up as saves that fail
        std::filesystem::create_directories(cl->options.headless.storeDir, ec);
    }
    // Player::execute turns exceptions from commands into failed checks, so this catch is there
    // for the ones thrown while the Player is built. They are printed in the form of a failed
    // check with a totals line, which keeps the output readable in the same way.
    try {
        Player player(bridge, cl->options, std::cout);
        return player.run(script);
    } catch (const std::exception& e) {
        // the runtime could not be set up (art data, store folder)
        std::cout << "FAIL 0: (set-up): error: " << e.what() << "\n0 passed, 1 failed" << std::endl;
        return 1;
    }
}

}  // namespace play
