/*
 * Plays a parsed script against the headless game and counts what passed and failed. run hands
 * each command to execute, which calls perform and turns its Outcome, or an exception, into counts
 * and a FAIL line. Commands that touch an object go through aim, which looks for a stage point
 * where a tap reaches it, and conditions go through evaluate, which tapUntil also uses between
 * taps. The headless back end, the object tree and the mark in the list of played sounds are
 * shared by all commands, so each one starts from the state the last one left.
 */
#include "playlib/Player.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <functional>

#include "playlib/Format.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

namespace play {

using runtime::Container;
using runtime::DisplayObject;
using runtime::Point;

namespace {

// The limit after which tapUntil gives up, so a condition that never comes true cannot hang the
// run.
constexpr int kMaxTaps = 40;
// A drag is spread over this many moves, with one frame before each.
constexpr int kDragMoves = 10;

// Screenshots need a renderer in the headless back end; these pick it up as
// soon as the back end has one.
template <class H>
constexpr bool kCanShoot = requires(H& h, const std::filesystem::path& file) {
    { h.screenshot(file) } -> std::convertible_to<bool>;
};

template <class H>
bool writeScreenshot(H& headless, const std::filesystem::path& file) {
    // The branch not taken is never instantiated, because H is a template parameter; that is what
    // lets this compile with a back end that has no screenshot method.
    if constexpr (kCanShoot<H>) return headless.screenshot(file);
    else return false;
}

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (auto& e : v) s += (s.empty() ? "" : ", ") + e;
    return s;
}

std::string pointText(Point p) {
    auto tenth = [](double v) { return formatNumber(std::round(v * 10) / 10); };
    return "(" + tenth(p.x) + ", " + tenth(p.y) + ")";
}

// A tap on a container usually hits something inside it, so a hit on anything the target contains
// counts as reaching the target.
bool reaches(const DisplayObject* target, const DisplayObject* hit) {
    if (hit == target) return true;
    auto* c = dynamic_cast<const Container*>(target);
    return c && c->contains(hit);
}

// Dumps and shots only look: they leave the sounds to check alone.
bool onlyLooks(const Command& c) {
    return c.kind == Command::Kind::Expect || c.kind == Command::Kind::Dump || c.kind == Command::Kind::Shot;
}

// Keeps an object alive while a command works on it (the game may drop it meanwhile).
std::shared_ptr<DisplayObject> hold(DisplayObject* o) { return o ? o->weak_from_this().lock() : nullptr; }

}  // namespace

bool screenshotsAvailable() { return kCanShoot<backend::Headless>; }

// The members are initialised in the order they are declared: headless_ reads options_, and tree_
// needs the stage of headless_. Moving a declaration in the class would break this.
Player::Player(GameBridge& bridge, PlayOptions options, std::ostream& out)
    : bridge_(bridge),
      options_(std::move(options)),
      out_(out),
      headless_(std::make_unique<backend::Headless>(options_.headless)),
      tree_(bridge, headless_->stage()) {}

Player::~Player() = default;

// The counters and the started state are not reset, so a Player can run several scripts one after
// another on the same game. The totals line and the exit code then cover everything so far: a
// clean second script still returns 1 if the first had a failure. A script with errors leaves the
// counters alone.
int Player::run(const Script& script) {
    if (!script.errors.empty()) {
        for (auto& e : script.errors) out_ << "ERROR " << placeOf(e.line, e.file) << ": " << e.source << ": " << e.message << '\n';
        out_ << "0 passed, 0 failed" << std::endl;
        return 2;
    }
    for (auto& c : script.commands) execute(c);
    out_ << passed_ << " passed, " << failed_ << " failed" << std::endl;
    return failed_ ? 1 : 0;
}

void Player::execute(const Command& c) {
    auto& plays = headless_->sound().plays();
    // Marked before the command runs, so that the sounds it starts lie after the mark. If 5 sounds
    // have played and a tap starts 2 more, the mark stays at 5 through the following expects, and
    // they see entries 5 and 6.
    if (!onlyLooks(c)) playMark_ = plays.size();
    Outcome o;
    try {
        o = perform(c);
    } catch (const std::exception& e) {
        // An exception fails this command only and the script goes on. RandomRun looks for this
        // "error" text to tell a thrown error from a missed tap.
        o = Outcome::fail(std::string("error: ") + e.what());
    } catch (...) {
        o = Outcome::fail("error");
    }
    // A Done outcome adds to neither count.
    if (o.kind == Outcome::Kind::Pass) ++passed_;
    if (o.kind == Outcome::Kind::Fail) {
        ++failed_;
        out_ << "FAIL " << placeOf(c.line, c.file) << ": " << c.source << ": " << o.found << '\n';
    }
}

Player::Outcome Player::perform(const Command& c) {
    using K = Command::Kind;
    auto& h = *headless_;
    switch (c.kind) {
    case K::Start:
        if (started_) return Outcome::fail("the game has already started");
        // Set before the game is called, so a start that throws is not tried a second time on a
        // half-built stage.
        started_ = true;
        bridge_.setAmazon(options_.amazon);
        bridge_.start(h);
        return Outcome::done();
    case K::Wait:
        h.seconds(c.seconds);
        return Outcome::done();
    case K::Frames:
        h.frames(c.count);
        return Outcome::done();
    case K::Tap:
        return tap(c.path);
    // Unlike tap, this does not ask what lies at the point: it taps the middle of the object even
    // when something covers it, and so counts as an action, not a check. Bounds starting at x 100
    // with width 40 give x 120. An object that draws nothing falls back on its plain bounds.
    case K::Poke: {
        auto f = tree_.resolve(c.path);
        if (!f.object) return Outcome::fail(f.why);
        runtime::Rect b = drawnBounds(*f.object);
        if (b.empty()) b = f.object->getBounds(nullptr);
        h.tapAt(b.x + b.width / 2, b.y + b.height / 2);
        return Outcome::done();
    }
    // Pressing at given coordinates is a plain action; pressing on an object is a check, since it
    // can miss.
    case K::Down: {
        if (c.hasPoint) {
            h.down(c.x, c.y);
            return Outcome::done();
        }
        Aim a = aim(c.path);
        if (!a.ok) return Outcome::fail(a.found);
        h.down(a.at.x, a.at.y);
        return Outcome::pass();
    }
    case K::Move:
        h.move(c.x, c.y);
        return Outcome::done();
    case K::Up: {
        // Without coordinates the release happens where the pointer already is, which ends a press
        // without moving it.
        Point p = c.hasPoint ? Point{c.x, c.y} : h.stage().pointer();
        h.up(p.x, p.y);
        return Outcome::done();
    }
    case K::Drag:
        return drag(c);
    case K::TapUntil:
        return tapUntil(c);
    case K::Select: {
        // Held because the tap below may make the game rebuild its item views.
        auto view = hold(bridge_.itemView(c.word));
        if (!view) {
            auto types = bridge_.itemTypes();
            return Outcome::fail("no item of type " + c.word + " (" + (types.empty() ? "no items" : "items: " + joined(types)) + ")");
        }
        Aim a = aimAt(view.get(), "the item " + c.word);
        if (!a.ok) return Outcome::fail(a.found);
        h.tapAt(a.at.x, a.at.y);
        // A pass means the tap reached the item's view; whether the game then selected it is left
        // to the `Selected` condition.
        return Outcome::pass();
    }
    case K::Deactivate:
        h.rt().deactivate();
        return Outcome::done();
    case K::Activate:
        h.rt().activate();
        return Outcome::done();
    case K::Expect: {
        Check r = evaluate(c.cond);
        return r.ok ? Outcome::pass() : Outcome::fail(r.found);
    }
    case K::Shot:
        return shot(c);
    case K::Dump: {
        Path p = c.hasPath ? c.path : Path{"@stage", {}, "@stage"};
        auto f = tree_.resolve(p);
        if (!f.object) return Outcome::fail(f.why);
        dumpTree(out_, *f.object, p.text);
        return Outcome::done();
    }
    }
    return Outcome::done();
}

Player::Aim Player::aim(const Path& path) {
    auto f = tree_.resolve(path);
    if (!f.object) return {false, {}, f.why};
    return aimAt(f.object, path.text);
}

// Goes from the plainest reason to the subtlest: not on the stage, hidden, nothing to tap on the
// screen, covered by something else. Each later test relies on the earlier ones having passed, and
// the first that fails gives the message.
Player::Aim Player::aimAt(DisplayObject* target, const std::string& what) {
    auto keep = hold(target);
    if (!target->onStage()) return {false, {}, what + " is not on the stage"};
    if (const DisplayObject* hider = hiddenBy(*target))
        return {false, {}, hider == target ? what + " is hidden" : what + " is hidden by " + tree_.pathOf(hider)};
    auto& stage = headless_->stage();
    auto points = tapCandidates(*target, stage.visibleArea());
    if (points.empty())
        return {false, {}, drawnBounds(*target).empty() ? what + " draws nothing to tap" : what + " is off the screen"};
    DisplayObject* firstHit = nullptr;
    // Part of the target may lie under another object, so each candidate is tried until one hits
    // the target; a button whose middle is covered can still be tapped near its edge.
    for (const Point& p : points) {
        DisplayObject* hit = stage.hitTest(p.x, p.y);
        if (reaches(target, hit)) return {true, p, ""};
        if (!firstHit) firstHit = hit;
    }
    return {false, {}, "the tap at " + pointText(points.front()) + " hit " + tree_.pathOf(firstHit) + ", not " + what};
}

Player::Outcome Player::tap(const Path& path) {
    Aim a = aim(path);
    if (!a.ok) return Outcome::fail(a.found);
    headless_->tapAt(a.at.x, a.at.y);
    return Outcome::pass();
}

// Checks before the first tap and after each one. To bring a wheel from 7 to 9 when each tap adds
// one, it taps twice and stops.
Player::Outcome Player::tapUntil(const Command& c) {
    // Already there: a wheel that shows the wanted digit needs no tap.
    Check r = evaluate(c.cond);
    for (int n = 0; !r.ok && n < kMaxTaps; ++n) {
        // Aimed afresh each time, since the last tap may have moved, covered or removed the
        // target.
        Aim a = aim(c.path);
        if (!a.ok) return Outcome::fail("tap " + std::to_string(n + 1) + ": " + a.found);
        headless_->tapAt(a.at.x, a.at.y);
        r = evaluate(c.cond);
    }
    if (!r.ok) return Outcome::fail("after " + std::to_string(kMaxTaps) + " taps: " + r.found);
    return Outcome::pass();
}

// c.x and c.y are the distance to travel, not the end point. From a grip at (200, 100) with a
// distance of (50, 0), the moves go to x 205, 210 and so on up to 250, where the pointer is
// released. The pass says that the object could be gripped, not that it arrived anywhere.
Player::Outcome Player::drag(const Command& c) {
    Aim a = aim(c.path);
    if (!a.ok) return Outcome::fail(a.found);
    auto& h = *headless_;
    h.down(a.at.x, a.at.y);
    for (int i = 1; i <= kDragMoves; ++i) {
        // A frame before each move lets the game follow the pointer step by step instead of seeing
        // one jump.
        h.frames(1);
        h.move(a.at.x + c.x * i / kDragMoves, a.at.y + c.y * i / kDragMoves);
    }
    h.up(a.at.x + c.x, a.at.y + c.y);
    h.frames(1);
    return Outcome::pass();
}

Player::Outcome Player::shot(const Command& c) {
    if (!screenshotsAvailable()) {
        // A note and not a failure, so the same script can pass in a build without screenshots.
        out_ << "NOTE " << placeOf(c.line, c.file) << ": " << c.source << ": screenshots are not available in this build\n";
        return Outcome::done();
    }
    std::filesystem::path file = c.word;
    // An absolute path is used as it stands; a relative one goes under the shots folder when one
    // is set.
    if (file.is_relative() && !options_.shotsDir.empty()) file = options_.shotsDir / file;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!writeScreenshot(*headless_, file)) return Outcome::fail("could not write " + file.string());
    return Outcome::done();
}

// Returns the text when ok is true, and otherwise a description of what was found, for the
// message. A container counts as having text when exactly one text field lies anywhere below it,
// so a button can be checked by its label; with none or several there is no telling which text is
// meant.
std::string Player::textOf(DisplayObject& o, bool& ok) {
    ok = false;
    if (auto* tf = dynamic_cast<runtime::TextField*>(&o)) {
        ok = true;
        return tf->text();
    }
    std::vector<runtime::TextField*> fields;
    std::function<void(DisplayObject&)> collect = [&](DisplayObject& d) {
        if (auto* tf = dynamic_cast<runtime::TextField*>(&d)) fields.push_back(tf);
        if (auto* cc = dynamic_cast<Container*>(&d))
            for (auto& child : cc->children()) collect(*child);
    };
    collect(o);
    if (fields.size() == 1) {
        ok = true;
        return fields[0]->text();
    }
    return "a " + o.kind() + " with " + (fields.empty() ? "no" : std::to_string(fields.size())) + " text fields";
}

// `found` tells what was there instead. It is often filled in even when ok is true, and callers
// use it only on failure.
Player::Check Player::evaluate(const Condition& c) {
    using K = Condition::Kind;
    auto& h = *headless_;
    switch (c.kind) {
    case K::Visible:
    case K::Hidden:
    case K::Absent: {
        auto f = tree_.resolve(c.path);
        // A path that finds nothing satisfies Absent alone: Hidden needs an object that exists and
        // is not shown.
        if (!f.object) return {c.kind == K::Absent, f.why};
        if (c.kind == K::Absent) return {false, "present (" + std::string(isShown(*f.object) ? "shown" : "hidden") + ")"};
        bool shown = isShown(*f.object);
        if (c.kind == K::Hidden) return {!shown, "shown"};
        if (shown) return {true, ""};
        if (!f.object->onStage()) return {false, "not on the stage"};
        const DisplayObject* hider = hiddenBy(*f.object);
        return {false, hider == f.object ? "hidden" : "hidden by " + tree_.pathOf(hider)};
    }
    case K::Frame: {
        auto f = tree_.resolve(c.path);
        if (!f.object) return {false, f.why};
        auto* clip = dynamic_cast<runtime::MovieClip*>(f.object);
        if (!clip) return {false, "a " + f.object->kind() + ", not a clip"};
        return {clip->currentFrame() == c.whole,
                "frame " + std::to_string(clip->currentFrame()) + " of " + std::to_string(clip->totalFrames())};
    }
    case K::Text: {
        auto f = tree_.resolve(c.path);
        if (!f.object) return {false, f.why};
        bool ok = false;
        std::string t = textOf(*f.object, ok);
        if (!ok) return {false, t};
        return {t == c.value, "text " + quoteText(t)};
    }
    case K::Item:
    case K::NoItem: {
        auto types = bridge_.itemTypes();
        auto it = std::find(types.begin(), types.end(), c.word);
        bool has = it != types.end();
        if (c.kind == K::Item) return {has, types.empty() ? "no items" : "items: " + joined(types)};
        // Slots are counted from 1 in the message. When the item is missing the number is
        // meaningless, but the check has then passed and the text is not used.
        return {!has, "it is item " + std::to_string(it - types.begin() + 1) + " of " + joined(types)};
    }
    case K::Selected: {
        std::string s = bridge_.selectedType();
        return {s == c.word, "selected: " + s};
    }
    case K::Room: {
        int n = bridge_.currentRoom();
        return {n == c.whole, "room " + std::to_string(n)};
    }
    case K::Chapter: {
        int n = bridge_.chaptersCompleted();
        return {n == c.whole, "chapter " + std::to_string(n)};
    }
    case K::Saved: {
        std::string key = bridge_.saveKey();
        // Read through the store, whereas the chapter check asks the game for its record in
        // memory; the two can differ until the game saves.
        auto rec = h.rt().store().readFile(key);
        if (!rec.contains(c.word))
            return {false, rec.empty() ? "nothing saved under " + key : "no " + c.word + " in the saved record"};
        // Compared as text, so a stored 3 or 3.0 matches "3", and a stored true matches "true".
        std::string v = formatValue(rec[c.word]);
        return {v == c.value, c.word + " is " + v};
    }
    case K::Played: {
        auto& plays = h.sound().plays();
        std::vector<std::string> since;
        // The lower of the two keeps the start within the list should it have become shorter than
        // the mark.
        for (size_t i = std::min(playMark_, plays.size()); i < plays.size(); ++i) since.push_back(plays[i].name);
        bool found = std::find(since.begin(), since.end(), c.word) != since.end();
        return {found, since.empty() ? "no sound started" : "played: " + joined(since)};
    }
    case K::Opened: {
        auto& opened = h.urls().opened;
        // The start of the URL is enough, so a check can leave out a changing end.
        for (auto& u : opened)
            if (u.rfind(c.word, 0) == 0) return {true, ""};
        return {false, opened.empty() ? "no URL opened" : "opened: " + joined(opened)};
    }
    case K::Prop: {
        auto f = tree_.resolve(c.path);
        if (!f.object) return {false, f.why};
        double v = 0;
        if (!f.object->getNumber(c.word, v))
            return {false, "no numeric property " + c.word + " (has: " + joined(f.object->exposedNames()) + ")"};
        // With a wanted 100 and a tolerance of 0.5, a value of 100.4 passes and 100.6 does not.
        return {std::fabs(v - c.number) <= c.tolerance, c.word + " is " + formatNumber(v)};
    }
    }
    return {false, "unknown check"};
}

}  // namespace play
