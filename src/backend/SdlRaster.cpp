/*
 * Passes bitmap drawing on to an SdlRenderer and image decoding to Images, as the current raster
 * service while it lives.
 */
#include "backend/SdlRaster.h"

#include "backend/Images.h"

namespace backend {

SdlRaster::SdlRaster(SdlRenderer& r) : r_(r), previous_(runtime::Raster::current()) { runtime::Raster::install(this); }

SdlRaster::~SdlRaster() {
    // If another service was installed since, that one stays.
    if (runtime::Raster::current() == this) runtime::Raster::install(previous_);
}

void SdlRaster::draw(runtime::BitmapData& into, const runtime::DisplayObject& source, const runtime::Matrix& m,
                     const runtime::ColorTransform& ct, bool smoothing) {
    r_.drawInto(into, source, m, ct, smoothing);
}

std::shared_ptr<runtime::BitmapData> SdlRaster::decodeImage(const std::string& bytes) { return Images::decode(bytes); }

}  // namespace backend
