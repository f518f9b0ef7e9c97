#pragma once
#include "backend/SdlRenderer.h"
#include "runtime/Raster.h"

namespace backend {

// The layer's raster service on an SdlRenderer: bitmap snapshots of subtrees and
// image decoding. It is the installed service while it lives, then puts the
// one before it back.
class SdlRaster : public runtime::Raster {
public:
    explicit SdlRaster(SdlRenderer& r);
    ~SdlRaster() override;
    SdlRaster(const SdlRaster&) = delete;
    SdlRaster& operator=(const SdlRaster&) = delete;
    void draw(runtime::BitmapData& into, const runtime::DisplayObject& source, const runtime::Matrix& m,
              const runtime::ColorTransform& ct, bool smoothing) override;
    std::shared_ptr<runtime::BitmapData> decodeImage(const std::string& bytes) override;

private:
    SdlRenderer& r_;
    runtime::Raster* previous_;
};

}  // namespace backend
