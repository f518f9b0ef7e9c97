#include "backend/Headless.h"

#include <random>

#include "runtime/Library.h"

namespace backend {

namespace {
std::filesystem::path freshTempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (int i = 0; i < 100; ++i) {
        auto p = base / ("quorvel-store-" + std::to_string(rd()));
        std::error_code ec;
        if (std::filesystem::create_directory(p, ec)) return p;
    }
    return base / "quorvel-store";
}
}  // namespace

Headless::Headless(HeadlessOptions opts) {
    storeDir_ = opts.storeDir;
    if (storeDir_.empty()) {
        storeDir_ = freshTempDir();
        ownStoreDir_ = true;
    }
    runtime::RuntimeConfig cfg;
    cfg.storeDir = storeDir_;
    cfg.seed = opts.seed;
    rt_ = std::make_unique<runtime::Runtime>(cfg);
    rt_->device().osName = opts.osName;
    rt_->device().screenWidth = opts.screenWidth;
    rt_->device().screenHeight = opts.screenHeight;
    rt_->stage().setViewport(opts.screenWidth, opts.screenHeight);
    rt_->setService<runtime::AdService>(std::make_shared<runtime::RecordingAdService>());
    rt_->setService<runtime::WebViewService>(std::make_shared<runtime::RecordingWebViewService>());
    auto& lib = runtime::Library::get();
    if (opts.loadArt && lib.symbolNames().empty()) lib.loadDirectory(lib.assetDir());
}

Headless::~Headless() {
    rt_.reset();
    if (ownStoreDir_) {
        std::error_code ec;
        std::filesystem::remove_all(storeDir_, ec);
    }
}

runtime::TrackingSoundService& Headless::sound() {
    return dynamic_cast<runtime::TrackingSoundService&>(rt_->sound());
}

runtime::RecordingUrlOpener& Headless::urls() { return dynamic_cast<runtime::RecordingUrlOpener&>(rt_->urls()); }

runtime::RecordingAdService& Headless::ads() {
    return dynamic_cast<runtime::RecordingAdService&>(*rt_->service<runtime::AdService>());
}

runtime::RecordingWebViewService& Headless::webViews() {
    return dynamic_cast<runtime::RecordingWebViewService&>(*rt_->service<runtime::WebViewService>());
}

void Headless::tapAt(double x, double y) {
    down(x, y);
    up(x, y);
    frames(1);
}

}  // namespace backend
