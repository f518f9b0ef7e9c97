#pragma once
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "backend/Headless.h"
#include "playlib/GameBridge.h"
#include "playlib/Script.h"
#include "playlib/Tree.h"

namespace play {

struct PlayOptions {
    backend::HeadlessOptions headless;
    bool amazon = false;
    std::filesystem::path shotsDir;  // where relative `shot` files go; empty: the working folder
};

// Whether `shot` can write pictures in this build.
bool screenshotsAvailable();

// Runs scripts against the game headless. Checks count as passed or failed;
// plain actions count only when they fail.
class Player {
public:
    Player(GameBridge& bridge, PlayOptions options, std::ostream& out);
    ~Player();

    // Returns the exit code: 0 all passed, 1 something failed, 2 the script has
    // errors (then nothing runs).
    int run(const Script& script);
    int run(const std::string& text) { return run(parseScript(text)); }

    int passed() const { return passed_; }
    int failed() const { return failed_; }
    backend::Headless& headless() { return *headless_; }
    const Tree& tree() const { return tree_; }

private:
    struct Outcome {
        enum class Kind { Done, Pass, Fail };
        Kind kind = Kind::Done;
        std::string found;
        static Outcome done() { return {}; }
        static Outcome pass() { return {Kind::Pass, ""}; }
        static Outcome fail(std::string f) { return {Kind::Fail, std::move(f)}; }
    };
    struct Check {
        bool ok = false;
        std::string found;
    };
    struct Aim {
        bool ok = false;
        runtime::Point at;
        std::string found;
    };

    void execute(const Command& c);
    Outcome perform(const Command& c);
    Check evaluate(const Condition& c);
    // A stage point whose tap reaches `path`'s object or one of its children.
    Aim aim(const Path& path);
    Aim aimAt(runtime::DisplayObject* target, const std::string& what);
    Outcome tap(const Path& path);
    Outcome tapUntil(const Command& c);
    Outcome drag(const Command& c);
    Outcome shot(const Command& c);
    std::string textOf(runtime::DisplayObject& o, bool& ok);

    GameBridge& bridge_;
    PlayOptions options_;
    std::ostream& out_;
    std::unique_ptr<backend::Headless> headless_;
    Tree tree_;
    bool started_ = false;
    size_t playMark_ = 0;  // plays before the last command that was not an expect
    int passed_ = 0, failed_ = 0;
};

}  // namespace play
