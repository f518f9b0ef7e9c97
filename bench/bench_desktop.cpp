// The desktop game's speed and memory, each measure next to its goal:
//  - start to first frame shown, peak memory and threads at the main menu and
//    in room 20, and the CPU share while the chapter row slides: the game
//    binary in a window (run it under Xvfb), clicked through from outside;
//  - a full frame of room 20 (a tick and a full redraw) next to bare SDL
//    drawing the same figures and texts, in this process;
//  - the worst frame from the end-of-room snapshot to the next room, with the
//    window's frame loop (events, tick, drawing) played headless;
//  - headless playthroughs' game time per wall time, through the script runner:
//    the whole game in one run, and beside it each room's own in a run of its own.
//
//   bench_desktop [--game BIN] [--play BIN] [--runs N] [--only ROW,...]
// ROW is one of window, frame, snapshot, headless. --game and --play measure
// other builds of the game and the runner (the in-process rows are this build's).
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <SDL_ttf.h>

#include "scene.h"
#include "window.h"

#include "backend/Headless.h"
#include "backend/SdlRenderer.h"
#include "backend/Tessellator.h"
#include "backend/TextCache.h"
#include "playgame/QuorvelBridge.h"
#include "playlib/Player.h"
#include "playlib/Script.h"
#include "playlib/Tree.h"
#include "quorvel/Room.h"
#include "runtime/Bitmap.h"
#include "runtime/TextField.h"

namespace {

namespace fs = std::filesystem;
using runtime::DisplayObject;
using runtime::Matrix;
using runtime::Point;

struct Options {
    // Of these four paths main's options replace only game and play; the probe and the scripts
    // stay the ones set at build time.
    std::string game = QUORVEL_BENCH_GAME, play = QUORVEL_BENCH_PLAY, probe = QUORVEL_BENCH_PROBE;
    fs::path scripts = QUORVEL_BENCH_SCRIPTS;
    int runs = 7;
    std::set<std::string> only;
    // An empty set selects every row, so a run without --only measures all four.
    bool wants(const std::string& row) const { return only.empty() || only.count(row); }
};

// Takes its own copy, so sorting leaves the caller's vector as it was. {9, 1, 4, 2} gives (2 + 4)
// / 2 = 3. An empty list gives NAN, and since every <= or >= test on NAN is false, a measure
// without samples comes out as NOT MET.
double median(std::vector<double> v) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The column widths match the heading printed in main. The flush shows each row as soon as it is
// measured, even through a pipe.
void row(const char* what, const std::string& now, const char* goal, bool met) {
    std::printf("%-46s %-34s %-18s %s\n", what, now.c_str(), goal, met ? "met" : "NOT MET");
    std::fflush(stdout);
}

// The attribute lets the compiler check the arguments against the format. It needs this separate
// declaration because GCC does not take it on a definition. Text past 255 characters is cut.
std::string fmt(const char* f, ...) __attribute__((format(printf, 1, 2)));
std::string fmt(const char* f, ...) {
    char buf[256];
    va_list ap;
    va_start(ap, f);
    std::vsnprintf(buf, sizeof buf, f, ap);
    va_end(ap);
    return buf;
}

// The game headless, driven by the script runner's engine.
struct Played {
    // The player is built from *bridge and log, so both must stay declared before it: members are
    // initialized in this order and destroyed in reverse.
    std::unique_ptr<play::GameBridge> bridge = makeGameBridge();
    std::ostringstream log;
    play::Player player{*bridge, {}, log};
    backend::Headless& h() { return player.headless(); }
    bool run(const std::string& script) {
        // The failure count is compared before and after, so an earlier failed script does not
        // fail this one. The game keeps its state between calls, which lets callers go on step by
        // step.
        int failed = player.failed();
        player.run(script);
        if (player.failed() != failed) std::fprintf(stderr, "bench: the game did not follow:\n%s", log.str().c_str());
        return player.failed() == failed;
    }
    // Where a player clicks on `path`, in screen pixels.
    bool screenPoint(const std::string& path, int& x, int& y) {
        std::string err;
        auto p = play::parsePath(path, err);
        if (!p) return false;
        auto* o = player.tree().resolve(*p).object;
        if (!o) return false;
        auto& stage = h().stage();
        // The screen's two corners, turned into stage coordinates, give tapCandidates the visible
        // part of the stage as x, y, width and height.
        auto tl = stage.screenToStage(0, 0), br = stage.screenToStage(h().rt().device().screenWidth,
                                                                      h().rt().device().screenHeight);
        auto points = play::tapCandidates(*o, {tl.x, tl.y, br.x - tl.x, br.y - tl.y});
        if (points.empty()) return false;
        // The first candidate goes back from stage coordinates to the screen, rounded to the
        // nearest whole pixel for the pointer.
        Point s = stage.viewMatrix().apply(points.front());
        x = int(std::lround(s.x));
        y = int(std::lround(s.y));
        return true;
    }
};

// The index runs one behind the room number: chapters20 is tapped once curChapter is 19. The wait
// lets the row come to rest before the tap. The text ends in a newline so that frameRow can append
// its own commands.
const char* kToRoom20 =
    "start\ntap @menu.playBtn\ntapuntil @chapters.next prop @chapters curChapter 19\nwait 0.6\n"
    "tap @chapters.**chapters20\nexpect room 20\n";

// ------------------------------------------------------------------ the window

struct Clicks {
    // Pixels from the window's top left corner; windowRows adds the window's own position before
    // it clicks.
    int playX, playY, nextX, nextY, roomX, roomY;
};

// Finds the points in a headless copy of the game, so they fit the real window only while both use
// the same screen size. Each point is read while its object's screen is open, which fixes the
// order of the steps, and the first step that fails ends the chain.
bool clickPoints(Clicks& c) {
    Played p;
    return p.run("start\n") && p.screenPoint("@menu.playBtn", c.playX, c.playY) &&
           p.run("tap @menu.playBtn\nwait 0.6\n") && p.screenPoint("@chapters.next", c.nextX, c.nextY) &&
           p.run("tapuntil @chapters.next prop @chapters curChapter 19\nwait 0.6\n") &&
           p.screenPoint("@chapters.**chapters20", c.roomX, c.roomY);
}

void windowRows(const Options& o) {
    // Without a display only these rows are given up; main goes on to the others.
    if (!std::getenv("DISPLAY")) {
        row("window rows", "no display: run under xvfb-run", "", false);
        return;
    }
    std::vector<double> starts;
    // the first start after the display's opens its caches; not counted
    for (int i = -1; i < o.runs; ++i) {
        bench::GameProcess g(o.game, o.probe, {"--frames", "30"});
        double ms = g.firstFrameMs();
        // A negative time means that no frame was seen, and such a start is left out of the
        // median. With 7 runs the game is launched 8 times and at most 7 times count.
        if (ms >= 0 && i >= 0) starts.push_back(ms);
        // One game has to be over before the next start is timed, or the two would compete for the
        // processor.
        g.wait();
    }
    double start = median(starts);
    // For an empty list both iterators are end(); they are dereferenced only in the branch below
    // where starts has entries.
    auto [lo, hi] = std::minmax_element(starts.begin(), starts.end());
    row("start to first frame shown",
        starts.empty() ? std::string("no frame shown")
                       : fmt("%.1f ms (median of %zu, %.0f-%.0f)", start, starts.size(), *lo, *hi),
        "<= 150 ms", start <= 150);

    Clicks c{};
    bench::XPointer pointer;
    if (!clickPoints(c) || !pointer.ok()) {
        row("peak memory and threads", "cannot click into the window", "", false);
        return;
    }
    std::vector<double> menuMb, roomMb, menuThreads, roomThreads, slideCpu;
    // At most three plays, since the fixed sleeps in each add up to about 17 seconds: 1 + 1 + 19 *
    // 0.65 + 3.
    int plays = std::max(1, std::min(o.runs, 3));
    for (int run = 0; run < plays; ++run) {
        bench::GameProcess g(o.game, o.probe, {});
        if (g.firstFrameMs() < 0) continue;
        int wx = 0, wy = 0;
        // Looks for the window for about a second at most, 100 tries 0.01 seconds apart, because
        // the clicks need its position.
        for (int i = 0; i < 100 && !pointer.findWindow("Quorvel", wx, wy); ++i) bench::sleepSeconds(0.01);
        bench::sleepSeconds(1.0);
        // VmHWM is the process's highest resident memory so far, in kilobytes. It never falls, so
        // the value read later in room 20 also covers the menu and the sliding.
        menuMb.push_back(g.status("VmHWM") / 1024.0);
        menuThreads.push_back(g.status("Threads"));
        pointer.click(wx + c.playX, wy + c.playY);
        bench::sleepSeconds(1.0);
        double cpu = 0, wall = 0;
        // 19 clicks take the row from its first chapter to index 19, the place kToRoom20 reaches
        // with tapuntil; roomX and roomY are right only there.
        for (int i = 0; i < 19; ++i) {
            double c0 = g.cpuSeconds(), w0 = bench::wallSeconds();
            pointer.click(wx + c.nextX, wy + c.nextY);
            bench::sleepSeconds(0.5);
            cpu += g.cpuSeconds() - c0;
            wall += bench::wallSeconds() - w0;
            // This pause lies outside both sums, so the share covers only the half second after
            // each click.
            bench::sleepSeconds(0.15);
        }
        // Total processor time over total wall time: 0.95 s used in 9.5 s of sliding is 0.1,
        // printed below as 10 %.
        slideCpu.push_back(cpu / wall);
        pointer.click(wx + c.roomX, wy + c.roomY);
        bench::sleepSeconds(3.0);
        roomMb.push_back(g.status("VmHWM") / 1024.0);
        roomThreads.push_back(g.status("Threads"));
    }
    double mm = median(menuMb), rm = median(roomMb);
    row("peak memory, main menu / room 20", fmt("%.1f MB / %.1f MB", mm, rm), "<= 60 MB", mm <= 60 && rm <= 60);
    // The thread counts are only reported; this row has no limit and always reads as met.
    row("threads, main menu / room 20", fmt("%.0f / %.0f", median(menuThreads), median(roomThreads)), "(few)", true);
    double slide = median(slideCpu) * 100;
    row("CPU while the chapter row slides", fmt("%.1f %% of a core", slide), "<= 15 %", slide <= 15);
}

// ------------------------------------------------------------------ a full frame

// The stage's figures, texts and pictures as plain SDL calls, made once: what a
// hand-written SDL program would draw each frame for the same screen.
class Bare {
public:
    // Walks the stage once and keeps a flat list of drawing steps. Later changes on the stage do
    // not reach the list, so the scene must be in its final state when this is made.
    Bare(SDL_Renderer* r, const runtime::Stage& stage) : r_(r) { take(stage, stage.viewMatrix(), 1, {}, true); }
    // The textures belong to the renderer r_, which must still exist here; frameRow declares its
    // screen before the Bare for that reason.
    ~Bare() {
        for (auto& op : ops_)
            if (op.texture) SDL_DestroyTexture(op.texture);
    }
    size_t size() const { return ops_.size(); }
    void draw() {
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
        for (auto& op : ops_) {
            if (op.texture) {
                SDL_RenderCopyF(r_, op.texture, nullptr, &op.rect);
            } else if (op.tris.empty()) {
                // Opaque fills go without blending, which spares the software renderer from
                // reading the pixels underneath. The triangles below get the same treatment.
                SDL_SetRenderDrawBlendMode(r_, op.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(r_, op.color.r, op.color.g, op.color.b, op.color.a);
                SDL_RenderFillRectF(r_, &op.rect);
            } else {
                SDL_SetRenderDrawBlendMode(r_, op.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_RenderGeometry(r_, nullptr, op.tris.data(), int(op.tris.size()), nullptr, 0);
            }
        }
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    }

private:
    // One drawing step: a picture or text if texture is set, a plain rectangle if tris is empty,
    // triangles otherwise. draw tests in that order.
    struct Op {
        SDL_Texture* texture = nullptr;
        SDL_FRect rect{};
        SDL_Color color{};
        std::vector<SDL_Vertex> tris;
        bool opaque = false;
    };
    void text(const std::string& s, double size, bool bold, uint32_t rgb, double alpha,
              const runtime::ColorTransform& ct, const Matrix& m, runtime::Rect box, bool centred, int wrap) {
        // The square root of the determinant is the mean scale: doubling both axes gives 4, so 2.
        // The font is opened at its final pixel size and the text needs no scaling when drawn.
        double scale = std::sqrt(std::fabs(m.determinant()));
        int px = int(std::lround(std::clamp(size * scale, 1.0, 512.0)));
        TTF_Font* f = backend::Fonts::get().font(px, bold);
        if (!f || s.empty()) return;
        SDL_Surface* surf = wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), {255, 255, 255, 255}, wrap)
                                     : TTF_RenderUTF8_Blended(f, s.c_str(), {255, 255, 255, 255});
        if (!surf) return;
        Op op;
        op.texture = SDL_CreateTextureFromSurface(r_, surf);
        // The glyphs were rendered white, so multiplying by the colour here gives exactly that
        // colour.
        SDL_Color c = backend::Tessellator::color(rgb, alpha, ct);
        SDL_SetTextureColorMod(op.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(op.texture, c.a);
        Point at = m.apply({box.x, box.y});
        float w = float(surf->w), h = float(surf->h);
        if (centred) {
            // Centred text is placed by the middle of its box: a middle at x 640 and a width of
            // 101 give 589.5, rounded to 590 below.
            Point mid = m.apply({box.x + box.width / 2, box.y + box.height / 2});
            at = {mid.x - w / 2, mid.y - h / 2};
        }
        op.rect = {float(std::lround(at.x)), float(std::lround(at.y)), w, h};
        SDL_FreeSurface(surf);
        ops_.push_back(std::move(op));
    }
    // Goes through the tree depth first and adds each object's own content before its children, so
    // the list is in painting order. Matrix, alpha and colour transform are passed by value and
    // build up from parent to child. The root skips its own, since the constructor already hands
    // in the view matrix.
    void take(const DisplayObject& o, Matrix m, double alpha, runtime::ColorTransform ct, bool root) {
        if (!root) {
            // Returning here leaves out the children as well.
            if (!o.visible() || o.alpha() <= 0 || o.is3D()) return;
            m = m.after(o.matrix());
            // Alphas multiply down the tree: 0.5 inside 0.5 is drawn at 0.25.
            alpha *= std::min(o.alpha(), 1.0);
            if (!o.colorTransform().isIdentity()) ct = ct.after(o.colorTransform());
        }
        // True if the matrix neither turns, skews nor mirrors, so that a rectangle stays one on
        // screen and can be drawn with a plain fill.
        bool upright = m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
        Op shape;
        // Moves the triangles gathered so far into the list. It has to run before any other kind
        // of step is added, or figures would change places in the painting order.
        auto flush = [&] {
            if (shape.tris.empty()) return;
            shape.opaque = std::all_of(shape.tris.begin(), shape.tris.end(),
                                       [](const SDL_Vertex& v) { return v.color.a == 255; });
            ops_.push_back(std::move(shape));
            // A moved-from Op has no certain content, so it is reset before more triangles are
            // gathered.
            shape = {};
        };
        auto figure = [&](const runtime::Primitive& p) {
            if (p.kind == runtime::Primitive::Kind::Rect && upright && p.v.size() >= 4) {
                flush();
                // v holds x, y, width and height. At twice the size and moved by 10, {0, 0, 30,
                // 20} becomes the corners 10, 10 and 70, 50, a fill of 60 by 40.
                Point a = m.apply({p.v[0], p.v[1]}), b = m.apply({p.v[0] + p.v[2], p.v[1] + p.v[3]});
                Op fill;
                fill.rect = {float(a.x), float(a.y), float(b.x - a.x), float(b.y - a.y)};
                fill.color = backend::Tessellator::color(p.color, std::clamp(p.alpha, 0.0, 1.0) * alpha, ct);
                if (fill.color.a > 0) ops_.push_back(std::move(fill));
            } else {
                // Neighbouring figures that are not plain fills share one triangle list and so one
                // SDL_RenderGeometry call.
                backend::Tessellator::add(shape.tris, p, m, alpha, ct);
            }
        };
        for (const auto& p : o.graphics().primitives()) figure(p);
        if (const auto* tf = dynamic_cast<const runtime::TextField*>(&o)) {
            if (tf->hasBackground()) {
                runtime::Primitive bg;
                bg.v = {0, 0, tf->boxWidth(), tf->boxHeight()};
                bg.color = tf->backgroundColor();
                figure(bg);
            }
            flush();
            // The wrap width is in screen pixels because the font is already scaled: a box 200
            // wide at scale 1.5 wraps at 300. 0 means no wrapping.
            int wrap = tf->wordWrap() ? int(tf->boxWidth() * std::sqrt(std::fabs(m.determinant()))) : 0;
            text(tf->text(), tf->fontSize(), tf->bold(), tf->textColor(), alpha, ct, m,
                 {2, 2, tf->boxWidth(), tf->boxHeight()}, false, wrap);
        }
        flush();
        if (const auto* bm = dynamic_cast<const runtime::Bitmap*>(&o); bm && bm->bitmapData()) {
            auto& d = *bm->bitmapData();
            Op op;
            op.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, d.width(), d.height());
            // The pixels are uploaded once, with rows of 4 bytes per pixel; drawing later only
            // copies the texture.
            SDL_UpdateTexture(op.texture, nullptr, d.pixels().data(), d.width() * 4);
            SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureAlphaMod(op.texture, Uint8(alpha * 255 + 0.5));
            runtime::Rect r = m.applyBounds(bm->ownBounds());
            op.rect = {float(r.x), float(r.y), float(r.width), float(r.height)};
            ops_.push_back(std::move(op));
        }
        // The label lies over the object's own figures but under its children, which are added
        // next.
        if (!o.label().empty())
            text(o.label(), o.labelSize(), false, o.labelColor(), alpha, ct, m, o.ownBounds(), true, 0);
        if (const auto* c = dynamic_cast<const runtime::Container*>(&o))
            for (const auto& child : c->children()) take(*child, m, alpha, ct, false);
    }
    SDL_Renderer* r_;
    std::vector<Op> ops_;
};

void frameRow() {
    Played p;
    // Taps the intro text after arriving and waits, so that the frame compared is the room after
    // that tap. Bare copies the stage further down and must come after this.
    if (!p.run(std::string(kToRoom20) + "wait 1.2\ntap @intro.introText\nwait 1\n")) {
        row("room 20 full frame / bare SDL", "the game did not reach room 20", "<= 1.2 times", false);
        return;
    }
    auto& h = p.h();
    auto& r = h.renderer();
    // Bare draws everything each time, so the game's renderer must do the same for the two to be
    // comparable.
    r.setMode(backend::SdlRenderer::Mode::FullRedraw);
    bench::Screen screen(h.rt().device().screenWidth, h.rt().device().screenHeight);
    Bare bare(screen.sdl, h.stage());
    // Nine rounds of 60 frames for each side. The game's side includes its tick, bare SDL has only
    // the drawing; 3.0 ms against 2.5 ms is 1.2 times and just meets the goal.
    auto ms = bench::compareMsPerFrame(
        9, 60, [](int) {}, {[&] {
                               h.frames(1);
                               r.render(h.stage());
                           },
                           [&] { bare.draw(); }});
    double times = ms[0] / ms[1];
    row("room 20 full frame / bare SDL (same frame)",
        fmt("%.2f times (%.2f ms / %.2f ms)", times, ms[0], ms[1]), "<= 1.2 times", times <= 1.2);
}

// ------------------------------------------------------------------ the snapshot

// Room 20's playthrough with every frame timed as the window's loop has it
// (the command's events, its tick, the drawing); the worst frame from the one
// that takes the snapshot to the first second of the next screen.
double worstSnapshotFrame(const fs::path& script, double& snapshotMs) {
    Played p;
    std::ifstream in(script);
    auto s = play::parseScript(in, script.parent_path());
    auto& h = p.h();
    auto& r = h.renderer();
    // Looked up afresh at each use, because the current screen changes during the playthrough; the
    // cast gives null while it is not a Room.
    auto room = [&] { return dynamic_cast<quorvel::Room*>(p.bridge->root("@room")); };
    long shotFrame = -1;
    double worst = 0;
    auto timed = [&](const std::function<void()>& f) {
        uint64_t f0 = h.rt().frame();
        double t0 = bench::wallSeconds();
        f();
        r.render(h.stage());
        double ms = (bench::wallSeconds() - t0) * 1000;
        // Only the first frame that ends with a snapshot present is taken, and its time includes
        // the drawing. Setting shotFrame before the next test lets this same frame count towards
        // the worst.
        if (shotFrame < 0 && room() && room()->snapshot()) {
            shotFrame = long(h.rt().frame());
            snapshotMs = ms;
        }
        // The window reaches 120 frames past the snapshot. A command that advances the game by
        // more than one frame is left out, as its time is not that of a single frame.
        if (shotFrame >= 0 && long(h.rt().frame()) <= shotFrame + 120 && h.rt().frame() - f0 <= 1)
            worst = std::max(worst, ms);
    };
    for (auto& c : s.commands) {
        using K = play::Command::Kind;
        if (c.kind == K::Wait || c.kind == K::Frames) {
            // Waits are split into single frames so that each is timed alone: 0.6 seconds become
            // 36 frames.
            int n = c.kind == K::Frames ? c.count : int(std::floor(c.seconds * 60 + 0.5));
            for (int i = 0; i < n; ++i) timed([&] { h.frames(1); });
        } else {
            play::Script one;
            one.commands = {c};
            timed([&] { p.player.run(one); });
        }
    }
    // NAN tells snapshotRow that no snapshot was seen, and it drops that run; a NAN in the list
    // would upset the sorting in median.
    return shotFrame >= 0 ? worst : NAN;
}

void snapshotRow(const Options& o, int runs) {
    std::vector<double> worst, shot;
    for (int i = 0; i < runs; ++i) {
        double s = NAN;
        double w = worstSnapshotFrame(o.scripts / "room20" / "playthrough.play", s);
        if (!std::isnan(w)) {
            worst.push_back(w);
            shot.push_back(s);
        }
    }
    double w = median(worst);
    row("end-of-room snapshot, worst frame", fmt("%.2f ms (the snapshot's own %.2f ms)", w, median(shot)),
        "<= 16.7 ms", w <= 16.7);
}

// ------------------------------------------------------------------ headless playthroughs

// Game seconds of `script` played through to its end, in this process.
double gameSeconds(const fs::path& script, bool adverts) {
    auto bridge = makeGameBridge();
    std::ostringstream log;
    play::PlayOptions opts;
    opts.headless.placeholderAdverts = adverts;
    play::Player player{*bridge, opts, log};
    std::ifstream in(script);
    player.run(play::parseScript(in, script.parent_path()));
    // Counts simulated frames, 60 to a game second, so the machine's speed does not enter the
    // figure.
    return double(player.headless().rt().frame()) / 60;
}

// The median wall time of the runner playing `script` in a process of its own
// ("-": an empty script, which only starts and ends).
double runnerSeconds(const Options& o, const fs::path& script, const char* flags, int runs) {
    std::vector<double> wall;
    for (int r = 0; r < runs; ++r) {
        // The quotes let the paths contain spaces. Input and output go to /dev/null, so the runner
        // neither waits for the terminal nor writes between the rows.
        std::string cmd = "'" + o.play + "' " + flags + " '" + script.string() + "' </dev/null >/dev/null 2>&1";
        double t0 = bench::wallSeconds();
        int rc = std::system(cmd.c_str());
        wall.push_back(bench::wallSeconds() - t0);
        if (rc != 0) std::fprintf(stderr, "bench: %s failed\n", script.c_str());
    }
    return median(wall);
}

// The whole game played through by the runner, as a player plays it, against
// the goal; next to it each room's own playthrough in a run of its own, where
// the process's start (the shared libraries SDL brings, reading and checking
// the art) is about half of the time.
void headlessRow(const Options& o, int runs) {
    fs::path whole = o.scripts.parent_path() / "wholegame" / "whole-game.play";
    double game = gameSeconds(whole, true);
    // The flag has to agree with the true passed to gameSeconds above, so that both play with the
    // same advert setting.
    double wall = runnerSeconds(o, whole, "--adverts", runs);
    double times = game / wall;
    row("headless playthroughs, game time / wall time",
        fmt("%.0f times (the whole game, %.0f s in %.2f s)", times, game, wall), ">= 400 times", times >= 400);

    std::vector<fs::path> scripts;
    std::error_code ec;
    // Takes entries whose name begins with "room" and that hold a playthrough. With ec given, a
    // directory that cannot be opened yields no entries instead of an exception.
    for (auto& d : fs::directory_iterator(o.scripts, ec))
        if (d.path().filename().string().rfind("room", 0) == 0 && fs::exists(d.path() / "playthrough.play"))
            scripts.push_back(d.path() / "playthrough.play");
    // Directory order is unspecified; sorting plays the rooms in the same order each time.
    std::sort(scripts.begin(), scripts.end());
    double roomsGame = 0, roomsWall = 0, start = runnerSeconds(o, "-", "", runs);
    for (auto& s : scripts) {
        // The totals are divided at the end, so long rooms weigh more than they would in a mean of
        // each room's ratio.
        roomsGame += gameSeconds(s, false);
        roomsWall += runnerSeconds(o, s, "", runs);
    }
    std::printf("  %-44s %.0f times (%zu rooms, %.0f s in %.2f s; a run's start %.0f ms)\n",
                "each room's playthrough in a run of its own", roomsGame / roomsWall, scripts.size(), roomsGame,
                roomsWall, start * 1000);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Steps i past the option's value; an option at the end of the line gets an empty string.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--game") o.game = value();
        else if (a == "--play") o.play = value();
        else if (a == "--runs") o.runs = std::max(1, std::atoi(value().c_str()));
        else if (a == "--only") {
            std::stringstream ss(value());
            for (std::string w; std::getline(ss, w, ',');) o.only.insert(w);
        } else {
            std::fprintf(stderr, "usage: bench_desktop [--game BIN] [--play BIN] [--runs N] [--only ROW,...]\n");
            return 2;
        }
    }
    double load[3] = {0, 0, 0};
    if (std::ifstream in("/proc/loadavg"); in) in >> load[0] >> load[1] >> load[2];
    std::printf("the desktop game, 1280x720, drawn in software; load %.2f %.2f %.2f on %u cores\n", load[0], load[1],
                load[2], std::thread::hardware_concurrency());
    std::printf("%-46s %-34s %-18s\n", "what", "now", "goal");
    if (o.wants("window")) windowRows(o);
    if (o.wants("frame")) frameRow();
    // The run counts are held within limits: the default of 7 gives 7 snapshot runs and 5 headless
    // ones, and --runs 1 still gives 3 of each.
    if (o.wants("snapshot")) snapshotRow(o, std::max(3, std::min(o.runs, 7)));
    if (o.wants("headless")) headlessRow(o, std::max(3, std::min(o.runs, 5)));
    // The exit code is 0 even if a goal is not met; only the printed rows tell.
    return 0;
}
