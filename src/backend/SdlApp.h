#pragma once
#include <memory>
#include <string>

#include "runtime/Runtime.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace backend {

class SdlRenderer;
class SdlRaster;

struct AppOptions {
    int width = 1280, height = 720;  // the window at start-up, in pixels
    long frames = -1;                // quit after this many ticks (-1: run until closed)
    std::string screenshot;          // a PNG of the window at exit, when set
    bool software = false;           // SDL's software renderer even where there is a GPU
};

// The game in a window: SDL2 video, input, sound and the 60 Hz frame loop
// around the runtime.
class SdlApp {
public:
    explicit SdlApp(AppOptions opts = {});
    // Starts SDL's video, once; the window calls it too. Call it before starting
    // threads of your own: on a desktop without a session bus SDL forks a helper
    // there, and a child forked while another thread holds a lock can hang.
    static bool startVideo();
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // False when no window could be opened (the reason is on standard error).
    bool ok() const { return rt_ != nullptr; }
    runtime::Runtime& rt() { return *rt_; }
    // Runs until the window closes or the frame limit is reached; the exit code.
    int run();
    // Handles pending events, then runs `ticks` ticks and draws: the loop's
    // body without its waiting (tests).
    void step(int ticks = 1);
    bool running() const { return running_; }
    bool active() const { return active_; }
    bool screenshot(const std::string& path);
    SdlRenderer& renderer() { return *renderer_; }
    void toggleFullscreen();
    long framesRun() const { return frames_; }

private:
    void handle(const SDL_Event& e);
    void pollEvents();
    void advance(int ticks);
    void setActive(bool on);
    void resized();
    void draw(bool force);

    AppOptions opts_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlRaster> raster_;
    std::unique_ptr<runtime::Runtime> rt_;
    bool running_ = true;
    bool focused_ = true, minimized_ = false, active_ = true;
    bool awake_ = false;
    long frames_ = 0;
    long long finger_ = -1;
    int windowedW_ = 0, windowedH_ = 0;  // the window's size before full screen  // the finger that drives the pointer
};

}  // namespace backend
