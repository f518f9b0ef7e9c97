#pragma once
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

    static void install(Raster* r);
    static Raster* current();
};

}  // namespace runtime
