#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/Ads.h"
#include "runtime/Bitmap.h"
#include "runtime/Runtime.h"
#include "runtime/WebView.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace backend {

class SdlRenderer;
class SdlRaster;

struct HeadlessOptions {
    int screenWidth = 1280, screenHeight = 720;
    std::string osName = "Linux";
    std::filesystem::path storeDir;  // empty: a fresh temporary folder
    uint64_t seed = 1;
    bool loadArt = true;             // load the art data under the asset folder
    bool checkArt = false;           // and check its references as the game's start does
    // The game's own advert stand-ins, shown over the stage until closed; else
    // the recording fakes, with which no advert is ever ready.
    bool placeholderAdverts = false;
};

// The runtime with a virtual clock and no window: tests and the script runner.
// Nothing here sleeps; time moves only when frames are advanced.
class Headless {
public:
    explicit Headless(HeadlessOptions opts = {});
    ~Headless();

    runtime::Runtime& rt() { return *rt_; }
    runtime::Stage& stage() { return rt_->stage(); }
    runtime::TrackingSoundService& sound();
    runtime::RecordingUrlOpener& urls();
    // Advert and web-view fakes: nothing is loaded or ready until a test says so.
    // The recording fakes (not with placeholderAdverts).
    runtime::RecordingAdService& ads();
    runtime::RecordingWebViewService& webViews();
    const std::filesystem::path& storeDir() const { return storeDir_; }

    void frames(int n) { rt_->advanceFrames(n); }
    void seconds(double s) { rt_->advanceSeconds(s); }

    // Pointer input in stage units.
    void down(double x, double y) { stage().pointerDown(x, y); }
    void move(double x, double y) { stage().pointerMove(x, y); }
    void up(double x, double y) { stage().pointerUp(x, y); }
    // Press and release at a stage point, then one frame.
    void tapAt(double x, double y);

    // The screen as a player would see it now (the window's renderer, in
    // software), written as a PNG; false when the file cannot be written.
    bool screenshot(const std::string& path);
    // The screen's pixels now, ARGB.
    std::shared_ptr<runtime::BitmapData> screenPixels();
    SdlRenderer& renderer() { return *renderer_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlRaster> raster_;
    std::unique_ptr<runtime::Runtime> rt_;
    std::filesystem::path storeDir_;
    bool ownStoreDir_ = false;
};

}  // namespace backend
