/*
 * Opens the game's window, chooses hardware or software drawing and hands the runtime its
 * services, then alternates between reading events, ticking the runtime and drawing. Mouse and
 * finger events become pointer calls in stage coordinates, while focus and minimise events switch
 * the runtime between active and inactive. A constructor that gives up early leaves rt_ empty,
 * which is what ok() tests, so ok() must hold before anything touches the runtime or the renderer.
 */
#include "backend/SdlApp.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <SDL.h>

#include "backend/DeferredSound.h"
#include "backend/FrameClock.h"
#include "backend/Images.h"
#include "backend/MixerSound.h"
#include "backend/SdlRaster.h"
#include "backend/SdlRenderer.h"
#include "runtime/Ads.h"
#include "runtime/WebView.h"

namespace backend {

namespace {

std::filesystem::path storeFolder() {
    // SDL allocates this string and the caller frees it, so it is copied into a path first.
    if (char* p = SDL_GetPrefPath("Quorvel", "quorvel")) {
        std::filesystem::path dir(p);
        SDL_free(p);
        return dir;
    }
    auto dir = std::filesystem::temp_directory_path() / "quorvel-store";
    std::fprintf(stderr, "quorvel: no folder for saved games (%s); saving in %s\n", SDL_GetError(), dir.c_str());
    // With an error code a failed creation does not throw; the path is returned either way.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir;
}

// Without a GPU an accelerated renderer is a CPU rasteriser behind OpenGL,
// slower than drawing in software. A GPU shows itself as a render node.
bool haveGpu() {
#ifdef __linux__
    // A missing or unreadable /dev/dri sets the error code instead of throwing; the loop then has
    // nothing to visit and the answer is false.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
#else
    return true;
#endif
}

// An OpenGL renderer that Mesa runs on the CPU (a display without a GPU of its own).
bool rasterisesOnTheCpu(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time, which needs a current OpenGL context, so this can only be asked once
    // the renderer exists.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? reinterpret_cast<const char*>(getString(0x1F01)) : nullptr;  // GL_RENDERER
    if (!name) return false;
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (std::strstr(name, cpu)) return true;
    return false;
}

}  // namespace

bool SdlApp::startVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    // The opposite case, touches that SDL repeats as mouse events, is filtered in handle() by
    // SDL_TOUCH_MOUSEID.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // touches come as touches, mice as mice
    // Hints are set before SDL_Init because this one is read as video starts; advance() later
    // holds the screensaver off while the runtime asks for it.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

SdlApp::SdlApp(AppOptions opts) : opts_(std::move(opts)) {
    if (!startVideo()) {
        std::fprintf(stderr, "quorvel: cannot open a window: %s\n", SDL_GetError());
        return;
    }
    // the audio device opens beside the window and the first frames, not before them
    auto sound = std::make_unique<DeferredSound>(
        []() -> std::unique_ptr<runtime::SoundService> { return MixerSound::open(); });
    window_ = SDL_CreateWindow("Quorvel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opts_.width, opts_.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        std::fprintf(stderr, "quorvel: cannot open a window: %s\n", SDL_GetError());
        return;
    }
    // Software drawing is used when the options ask for it, when no GPU is found, when the
    // accelerated renderer cannot be made, or when that renderer turns out to run on the CPU.
    bool software = opts_.software || !haveGpu();
    if (!software) {
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!sdl_) {
            std::fprintf(stderr, "quorvel: no accelerated drawing (%s); drawing in software\n", SDL_GetError());
            software = true;
        } else if (rasterisesOnTheCpu(sdl_)) {
            // SDL allows one renderer per window, so this one must go before the software one is
            // created.
            SDL_DestroyRenderer(sdl_);
            sdl_ = nullptr;
            software = true;
        }
    }
    if (software) {
        // SDL would otherwise present the window's pixels through an OpenGL
        // texture: on the CPU that is many threads, much memory and a slow start
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!sdl_) {
        std::fprintf(stderr, "quorvel: cannot draw in the window: %s\n", SDL_GetError());
        return;
    }
    // the window's own pixels keep the frame between presents when drawn in software
    renderer_ = std::make_unique<SdlRenderer>(sdl_, software);
    // Keeps a reference to *renderer_, so it is made after the renderer and destroyed before it.
    raster_ = std::make_unique<SdlRaster>(*renderer_);

    runtime::RuntimeConfig cfg;
    cfg.storeDir = storeFolder();
    rt_ = std::make_unique<runtime::Runtime>(cfg);
    rt_->setSound(std::move(sound));
    runtime::Runtime* rt = rt_.get();
    rt_->setHttp(std::make_unique<runtime::CurlHttpClient>([rt](std::function<void()> f) { rt->post(std::move(f)); }));
    rt_->setUrls(std::make_unique<runtime::SpawnUrlOpener>());
    // there is no advert network or in-app browser on the desktop: stand-ins show where they would be
    rt_->setService<runtime::AdService>(std::make_shared<runtime::PlaceholderAdService>());
    rt_->setService<runtime::WebViewService>(std::make_shared<runtime::PlaceholderWebViewService>());
    // Measured in output pixels, not window units: a 1280x720 window on a screen scaled by 2 gives
    // 2560x1440.
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(sdl_, &pw, &ph);
    auto& dev = rt_->device();
    dev.osName = SDL_GetPlatform();
    dev.screenWidth = pw;
    dev.screenHeight = ph;
    rt_->stage().setViewport(pw, ph);
}

SdlApp::~SdlApp() {
    // the game's objects go first; they may still hold sounds and textures
    rt_.reset();
    // Each object goes before the one it leans on: the raster uses the renderer, whose textures
    // belong to sdl_, which draws in window_. The null checks cover a constructor that stopped
    // half way.
    raster_.reset();
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void SdlApp::setActive(bool on) {
    // Reacts to changes only, so losing focus and then being minimised deactivates the runtime
    // once.
    if (on == active_) return;
    active_ = on;
    if (on) rt_->activate();
    else rt_->deactivate();
}

void SdlApp::resized() {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(sdl_, &pw, &ph);
    rt_->stage().setViewport(pw, ph);
    // Nothing is drawn here; the next render() repaints the whole frame, even if the size in
    // pixels came out the same.
    renderer_->invalidate();
}

void SdlApp::toggleFullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Taken before the switch, since afterwards the window has the size of the screen.
    if (!full) SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        std::fprintf(stderr, "quorvel: cannot switch full screen: %s\n", SDL_GetError());
    // without a window manager nobody gives the window its old size back
    else if (full && windowedW_ > 0) SDL_SetWindowSize(window_, windowedW_, windowedH_);
    resized();
}

void SdlApp::handle(const SDL_Event& e) {
    auto& stage = rt_->stage();
    auto toStage = [&](double wx, double wy) {
        // window coordinates to pixels (they differ on high-density screens)
        int ww = 1, wh = 1, pw = 1, ph = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(sdl_, &pw, &ph);
        // In a 1280 wide window with 2560 output pixels, x = 100 becomes pixel 200. The max guards
        // against dividing by zero.
        return stage.screenToStage(wx * pw / std::max(1, ww), wy * ph / std::max(1, wh));
    };
    // SDL gives finger positions as fractions of the window, so 0.5 on a 2560 pixel output is
    // pixel 1280.
    auto fingerToStage = [&](float fx, float fy) {
        int pw = 1, ph = 1;
        SDL_GetRendererOutputSize(sdl_, &pw, &ph);
        return stage.screenToStage(double(fx) * pw, double(fy) * ph);
    };
    switch (e.type) {
    case SDL_QUIT:
        running_ = false;
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: resized(); break;
        // The window's contents may be lost, so the frame is presented even if nothing on the
        // stage changed.
        case SDL_WINDOWEVENT_EXPOSED: draw(true); break;
        case SDL_WINDOWEVENT_LEAVE: stage.pointerLeave(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; setActive(false); break;
        // Being active takes both focus and a window that is not minimised, whichever event comes
        // last.
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; setActive(!minimized_); break;
        case SDL_WINDOWEVENT_MINIMIZED: minimized_ = true; setActive(false); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimized_ = false; setActive(focused_); break;
        case SDL_WINDOWEVENT_CLOSE: running_ = false; break;
        default: break;
        }
        break;
    case SDL_KEYDOWN:
        // A held key repeats, which would flip full screen back and forth.
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_F11 ||
            ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT)))
            toggleFullscreen();
        break;
    case SDL_MOUSEBUTTONDOWN:
        // Mouse events that SDL makes from touches are skipped, or one tap would press twice.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
            auto p = toStage(e.button.x, e.button.y);
            stage.pointerDown(p.x, p.y);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
            auto p = toStage(e.button.x, e.button.y);
            stage.pointerUp(p.x, p.y);
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) {
            auto p = toStage(e.motion.x, e.motion.y);
            stage.pointerMove(p.x, p.y);
        }
        break;
    case SDL_FINGERDOWN:
        // The first finger down owns the pointer until it lifts; others are ignored meanwhile. -1
        // means no finger.
        if (finger_ < 0) {
            finger_ = e.tfinger.fingerId;
            auto p = fingerToStage(e.tfinger.x, e.tfinger.y);
            stage.pointerDown(p.x, p.y);
        }
        break;
    case SDL_FINGERMOTION:
        if (e.tfinger.fingerId == finger_) {
            auto p = fingerToStage(e.tfinger.x, e.tfinger.y);
            stage.pointerMove(p.x, p.y);
        }
        break;
    case SDL_FINGERUP:
        if (e.tfinger.fingerId == finger_) {
            finger_ = -1;
            auto p = fingerToStage(e.tfinger.x, e.tfinger.y);
            stage.pointerUp(p.x, p.y);
        }
        break;
    default:
        break;
    }
}

void SdlApp::draw(bool force) {
    bool changed = renderer_->render(rt_->stage());
    // An unchanged frame is not presented again unless forced.
    if (changed || force) {
        renderer_->present();
        SDL_RenderPresent(sdl_);
    }
}

void SdlApp::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

void SdlApp::advance(int ticks) {
    for (int i = 0; i < ticks && running_; ++i) {
        rt_->tick();
        ++frames_;
        // Checked after each tick, so the limit is exact: with a limit of 10, 9 ticks run and 3
        // due, only one more runs.
        if (opts_.frames >= 0 && frames_ >= opts_.frames) running_ = false;
    }
    // Without a tick nothing is drawn; changes made by events wait for the next one.
    if (ticks <= 0) return;
    bool awake = rt_->device().keepAwake;
    if (awake != awake_) {
        awake_ = awake;
        if (awake) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
    }
    draw(false);
}

void SdlApp::step(int ticks) {
    if (!ok()) return;
    pollEvents();
    advance(ticks);
}

int SdlApp::run() {
    if (!ok()) return 1;
    FrameClock clock;
    draw(true);
    while (running_) {
        pollEvents();
        if (!running_) break;
        advance(clock.due());
        if (!running_) break;
        double wait = clock.secondsToNext();
        SDL_Event e;
        // Sleeps until the next tick or an event. The wait is rounded up, 4.2 ms to 5, so the loop
        // does not wake early and spin. The event is handled here because SDL has already taken it
        // off the queue.
        if (wait > 0 && SDL_WaitEventTimeout(&e, std::max(1, int(std::ceil(wait * 1000))))) handle(e);
    }
    if (!opts_.screenshot.empty() && !screenshot(opts_.screenshot)) return 1;
    return 0;
}

bool SdlApp::screenshot(const std::string& path) {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    // Brings the kept frame up to date with the stage before it is read back.
    renderer_->render(rt_->stage());
    return renderer_->readFrame(px, w, h) && Images::savePng(px.data(), w, h, path);
}

}  // namespace backend
