#include "backend/Headless.h"

#include <cstdio>
#include <cstring>
#include <random>

#include <SDL.h>

#include "backend/Images.h"
#include "backend/SdlRaster.h"
#include "backend/SdlRenderer.h"
#include "runtime/Bitmap.h"
#include "runtime/Library.h"

namespace backend {

namespace {
std::filesystem::path freshTempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (int i = 0; i < 100; ++i) {
        auto p = base / ("quorvel-store-" + std::to_string(rd()));
        std::error_code ec;
        // create_directory returns true only when it made the folder, so one that already exists
        // is not picked; a clash or an error leads to another random name.
        if (std::filesystem::create_directory(p, ec)) return p;
    }
    return base / "quorvel-store";
}
}  // namespace

Headless::Headless(HeadlessOptions opts) {
    // the art first: when it cannot be loaded, nothing has been made that would need undoing
    auto& lib = runtime::Library::get();
    // Symbols already in the library mean the art has been loaded, and it is not loaded again.
    if (opts.loadArt && lib.symbolNames().empty()) {
        if (opts.checkArt) lib.loadChecked(lib.assetDir());
        else lib.loadDirectory(lib.assetDir());
    }
    storeDir_ = opts.storeDir;
    if (storeDir_.empty()) {
        storeDir_ = freshTempDir();
        // Only a folder chosen here is deleted by the destructor; one named in the options is left
        // in place.
        ownStoreDir_ = true;
    }
    // the window's renderer in software, on a screen-sized surface: no display needed
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, opts.screenWidth), std::max(1, opts.screenHeight), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
    // The runtime is still built without a renderer. renderer_ then stays null, screenPixels
    // returns nullptr and screenshot false, but renderer() must not be called.
    if (!sdl_) std::fprintf(stderr, "quorvel: no software renderer (%s); nothing is drawn\n", SDL_GetError());
    if (sdl_) {
        renderer_ = std::make_unique<SdlRenderer>(sdl_, true);
        raster_ = std::make_unique<SdlRaster>(*renderer_);
    }
    runtime::RuntimeConfig cfg;
    cfg.storeDir = storeDir_;
    cfg.seed = opts.seed;
    rt_ = std::make_unique<runtime::Runtime>(cfg);
    rt_->device().osName = opts.osName;
    rt_->device().screenWidth = opts.screenWidth;
    rt_->device().screenHeight = opts.screenHeight;
    rt_->stage().setViewport(opts.screenWidth, opts.screenHeight);
    if (opts.placeholderAdverts) rt_->setService<runtime::AdService>(std::make_shared<runtime::PlaceholderAdService>());
    else rt_->setService<runtime::AdService>(std::make_shared<runtime::RecordingAdService>());
    rt_->setService<runtime::WebViewService>(std::make_shared<runtime::RecordingWebViewService>());
}

Headless::~Headless() {
    // The runtime goes while raster and renderer still exist, and the raster before the renderer
    // it was made with. The SDL renderer draws into the surface, so the surface is freed after it.
    rt_.reset();
    raster_.reset();
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    if (ownStoreDir_) {
        // With an error code, a file that cannot be removed does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(storeDir_, ec);
    }
}

runtime::TrackingSoundService& Headless::sound() {
    return dynamic_cast<runtime::TrackingSoundService&>(rt_->sound());
}

runtime::RecordingUrlOpener& Headless::urls() { return dynamic_cast<runtime::RecordingUrlOpener&>(rt_->urls()); }

runtime::RecordingAdService& Headless::ads() {
    // A cast to a reference throws std::bad_cast when the service in place is of another type.
    return dynamic_cast<runtime::RecordingAdService&>(*rt_->service<runtime::AdService>());
}

runtime::RecordingWebViewService& Headless::webViews() {
    return dynamic_cast<runtime::RecordingWebViewService&>(*rt_->service<runtime::WebViewService>());
}

void Headless::tapAt(double x, double y) {
    // Both events reach the stage before the frame runs, so no frame passes with the pointer held.
    // A longer press needs down, frames and up called separately.
    down(x, y);
    up(x, y);
    frames(1);
}

std::shared_ptr<runtime::BitmapData> Headless::screenPixels() {
    if (!renderer_) return nullptr;
    renderer_->render(stage());
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    if (!renderer_->readFrame(px, w, h)) return nullptr;
    auto data = std::make_shared<runtime::BitmapData>(w, h, false, 0);
    // The copy is sized by px, so px must not hold more than the w * h pixels of the bitmap.
    std::memcpy(data->pixels().data(), px.data(), px.size() * 4);
    data->touch();
    return data;
}

bool Headless::screenshot(const std::string& path) {
    auto px = screenPixels();
    return px && Images::savePng(px->pixels().data(), px->width(), px->height(), path);
}

}  // namespace backend
