#pragma once
#include <memory>
#include <string>

#include "runtime/ColorTransform.h"
#include "runtime/Geometry.h"

namespace runtime {

class BitmapData;
class DisplayObject;

// Draws display subtrees into pixels. The back end provides it; the layer
// itself knows no renderer.
class Raster {
public:
    virtual ~Raster() = default;
    // Draws `source` (its own transform not applied) through `m` into `into`.
    virtual void draw(BitmapData& into, const DisplayObject& source, const Matrix& m,
                      const ColorTransform& ct, bool smoothing) = 0;
    // Decodes an image file's bytes (PNG, JPEG); nullptr when they are not an image.
    virtual std::shared_ptr<BitmapData> decodeImage(const std::string& bytes) = 0;

    static void install(Raster* r);
    static Raster* current();
};

}  // namespace runtime
