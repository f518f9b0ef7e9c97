/*
 * Plays an entry script and then a number of random actions against the game, and stops at the
 * first sign of trouble. Each action is written as a line of script and run by one Player that
 * lasts for the whole run, so the collected script can be played again to reach the same finding.
 * After each command step looks at the Player's output, the runtime's trace and the saved record.
 */
#include "playlib/RandomRun.h"

#include <cmath>
#include <functional>
#include <random>
#include <sstream>

#include "playlib/Format.h"
#include "playlib/Tree.h"
#include "runtime/Files.h"
#include "runtime/LocalStore.h"
#include "runtime/Trace.h"

namespace play {

namespace {

using runtime::DisplayObject;

// Matches only at the start of a line, so a trace line that merely mentions one of these phrases
// does not count.
bool isFailureLine(const std::string& l) {
    for (const char* p : {"listener for '", "queued completion failed", "tween update failed", "tween completion failed",
                          "delayed call failed", "frame script failed"})
        if (l.rfind(p, 0) == 0) return true;
    return false;
}

// What may be tapped now: shown objects that draw something on the screen.
std::vector<DisplayObject*> targets(DisplayObject& root, const runtime::Rect& area) {
    std::vector<DisplayObject*> out;
    std::function<void(DisplayObject&)> walk = [&](DisplayObject& o) {
        // A hidden object hides all it contains, so the whole branch is left out. One that ignores
        // the mouse is itself skipped below, but its children are still looked at.
        if (!o.visible()) return;
        if (o.mouseEnabled()) {
            runtime::Rect b = drawnBounds(o);
            if (!b.empty() && b.x < area.right() && b.right() > area.x && b.y < area.bottom() && b.bottom() > area.y)
                out.push_back(&o);
        }
        if (auto* c = dynamic_cast<runtime::Container*>(&o))
            for (auto& child : c->children()) walk(*child);
    };
    walk(root);
    return out;
}

// Rounded to tenths, so 12.345 becomes "12.3". The command runs from this text, so a replay uses
// the same numbers.
std::string num(double v) { return formatNumber(std::round(v * 10) / 10); }

class Run {
public:
    // Keeps a reference to the options, which must outlive the run.
    Run(GameBridge& bridge, const RandomRunOptions& options)
        : bridge_(bridge), options_(options), player_(bridge, options.play, out_), rng_(options.seed) {}

    RandomRunResult go(const std::string& entry) {
        // Lines left by an earlier run would otherwise be blamed on the first command.
        runtime::clearTrace();
        std::istringstream lines(entry);
        for (std::string l; std::getline(lines, l);) {
            if (l.empty() || l[0] == '#') continue;
            if (!step(l, true)) return result_;
        }
        for (int i = 0; i < options_.actions; ++i) {
            ++result_.actions;
            if (!step(next(), false)) return result_;
        }
        return result_;
    }

private:
    // Runs one command; false once there is a finding.
    bool step(const std::string& command, bool entry) {
        // Recorded before it runs, so the command that causes a finding is the last line of the
        // script.
        result_.script += command + "\n";
        // The Player's counters and its output keep growing over the run, so what this command
        // added is found by comparing with the state before it.
        int failedBefore = player_.failed();
        size_t mark = out_.str().size();
        player_.run(command);
        std::string said = out_.str().substr(mark);
        if (said.rfind("ERROR", 0) == 0) return found("the runner cannot read its own command: " + firstLine(said));
        if (player_.failed() > failedBefore) {
            // a thrown error always counts; a missed tap only while entering
            if (entry || said.find(": error") != std::string::npos)
                return found((entry ? "entry: " : "") + firstLine(said));
        }
        for (auto& l : runtime::traceLines()) {
            if (!isFailureLine(l)) continue;
            bool known = false;
            // A tolerated text may stand anywhere in the line; an empty one would match every
            // line.
            for (auto& t : options_.tolerated) known = known || l.find(t) != std::string::npos;
            if (!known) return found("trace: " + l);
        }
        // Cleared so that the next command answers only for its own lines.
        runtime::clearTrace();
        return checkRecord();
    }

    bool checkRecord() {
        auto& store = player_.headless().rt().store();
        auto read = runtime::FileRead::of(store.fileFor(bridge_.saveKey()), runtime::LocalStore::kMaxRecordBytes);
        nlohmann::json rec;
        bool dropped;
        // A missing record is fine, since the game may not have saved yet. One that exists must be
        // readable within the store's size limit and parse as a record.
        if (read.status != runtime::FileRead::Status::Missing &&
            !(read.ok() && runtime::LocalStore::parse(read.bytes, rec, dropped)))
            return found("the saved record cannot be read back (" + (read.ok() ? "not a record" : read.why) + ")");
        int chapters = bridge_.chaptersCompleted();
        // Both ends are allowed: 0 and 21 pass, -1 and 22 are findings.
        if (chapters < 0 || chapters > 21) return found("the record counts " + std::to_string(chapters) + " chapters");
        return true;
    }

    // Always returns false, so a caller can record the finding and stop the run in one return.
    bool found(const std::string& what) {
        result_.ok = false;
        result_.finding = what;
        return false;
    }

    // The runner's first line, without its line number: each command runs as a script of one line.
    static std::string firstLine(const std::string& s) {
        // "FAIL 1: frames 3: error" becomes "frames 3: error".
        std::string l = s.substr(0, s.find('\n'));
        size_t colon = l.find(": ");
        if ((l.rfind("FAIL ", 0) == 0 || l.rfind("ERROR ", 0) == 0) && colon != std::string::npos) l.erase(0, colon + 2);
        return l;
    }

    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    // Gives 0 to n - 1, and 0 when n is not positive.
    int pick(int n) { return n > 0 ? int(rng_() % unsigned(n)) : 0; }

    std::string next() {
        auto& stage = player_.headless().stage();
        runtime::Rect area = stage.visibleArea();
        auto point = [&] { return num(uniform(area.x, area.right())) + " " + num(uniform(area.y, area.bottom())); };
        // Gathered anew for each action, because the last command may have removed objects that
        // older pointers refer to.
        auto all = targets(stage, area);
        // Needs a non-empty list, which is why it is called only inside the check below.
        auto path = [&] { return player_.tree().pathOf(all[size_t(pick(int(all.size())))]); };
        // The limits add up, so out of 100 rolls about 35 are taps, 10 pokes, 13 drags and 12
        // presses. With nothing to tap, the rolls below 58 become presses as well, which makes 70.
        int roll = pick(100);
        if (!all.empty()) {
            if (roll < 35) return "tap " + path();
            if (roll < 45) return "poke " + path();
            if (roll < 58) return "drag " + path() + " " + num(uniform(-300, 300)) + " " + num(uniform(-300, 300));
        }
        if (roll < 70) return "down " + point();
        if (roll < 78) return "move " + point();
        if (roll < 86) return "up " + point();
        if (roll < 88) return pick(2) ? "deactivate" : "activate";
        if (roll < 94) return "frames " + std::to_string(1 + pick(10));
        return "wait " + num(uniform(0.1, 2.5));
    }

    GameBridge& bridge_;
    const RandomRunOptions& options_;
    std::ostringstream out_;
    // Writes into out_, which therefore has to be declared before it.
    Player player_;
    std::mt19937_64 rng_;
    RandomRunResult result_;
};

}  // namespace

RandomRunResult randomRun(GameBridge& bridge, const RandomRunOptions& options, const std::string& entry) {
    Run run(bridge, options);
    return run.go(entry);
}

}  // namespace play
