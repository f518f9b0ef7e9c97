/*
 * Holds pixel buffers that can be read, filled, copied and searched on the CPU, and the display
 * object that shows one. Drawing a display subtree is passed to the installed Raster. Operations
 * that change pixels clip to the bitmap, force full alpha on opaque bitmaps and then raise the
 * version, while a disposed bitmap ignores them.
 */
#include "runtime/Bitmap.h"

#include <algorithm>

#include "runtime/Raster.h"
#include "runtime/Trace.h"

namespace runtime {

namespace {
Raster* gRaster = nullptr;
}

// The pointer is stored without taking ownership, so the raster must outlive its use here or be
// replaced by nullptr first.
void Raster::install(Raster* r) { gRaster = r; }
Raster* Raster::current() { return gRaster; }

// Negative sizes become 0. px_ is sized from w_ and h_, which works because they are declared
// before it. In an opaque bitmap a fill of 0x00112233 is stored as 0xff112233.
BitmapData::BitmapData(int w, int h, bool transparent, uint32_t fill)
    : w_(std::max(0, w)), h_(std::max(0, h)), transparent_(transparent),
      px_(size_t(w_) * h_, transparent ? fill : (fill | 0xff000000u)) {}

// Outside the bitmap or after dispose() the result is 0, the same as a fully transparent black
// pixel.
uint32_t BitmapData::getPixel32(int x, int y) const {
    if (disposed_ || x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    return px_[size_t(y) * w_ + x];
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (disposed_ || x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[size_t(y) * w_ + x] = transparent_ ? argb : (argb | 0xff000000u);
    touch();
}

void BitmapData::fillRect(const Rect& r, uint32_t argb) {
    if (disposed_) return;
    // Both edges are cut to whole numbers, then clipped: x = 1.5 with width 2 fills columns 1 and
    // 2, since int(3.5) is the excluded end.
    int x0 = std::max(0, int(r.x)), y0 = std::max(0, int(r.y));
    int x1 = std::min(w_, int(r.x + r.width)), y1 = std::min(h_, int(r.y + r.height));
    if (!transparent_) argb |= 0xff000000u;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) px_[size_t(y) * w_ + x] = argb;
    touch();
}

void BitmapData::copyPixels(const BitmapData& src, const Rect& r, Point dest) {
    if (disposed_ || src.disposed_) return;
    // Without the copy, moving a row one pixel to the right would spread its first pixel along the
    // whole row. The nested call has a different source, so it goes no deeper.
    if (&src == this) {  // overlapping copy within one bitmap: read from a copy
        BitmapData copy(w_, h_, transparent_, 0);
        copy.px_ = px_;
        copyPixels(copy, r, dest);
        return;
    }
    int sx0 = int(r.x), sy0 = int(r.y), w = int(r.width), h = int(r.height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sx = sx0 + x, sy = sy0 + y, dx = int(dest.x) + x, dy = int(dest.y) + y;
            if (sx < 0 || sy < 0 || sx >= src.w_ || sy >= src.h_) continue;
            if (dx < 0 || dy < 0 || dx >= w_ || dy >= h_) continue;
            uint32_t p = src.px_[size_t(sy) * src.w_ + sx];
            // Overwrites without blending; the source's alpha is copied too, unless this bitmap is
            // opaque.
            px_[size_t(dy) * w_ + dx] = transparent_ ? p : (p | 0xff000000u);
        }
    touch();
}

void BitmapData::draw(const DisplayObject& source, const Matrix* m, const ColorTransform* ct, bool smoothing) {
    if (disposed_) return;
    Raster* r = Raster::current();
    if (!r) {
        trace("BitmapData.draw: no raster installed");
        return;
    }
    r->draw(*this, source, m ? *m : Matrix{}, ct ? *ct : ColorTransform{}, smoothing);
    touch();
}

Rect BitmapData::getColorBoundsRect(uint32_t mask, uint32_t color, bool findColor) const {
    if (disposed_) return {};
    // Starting values lie outside the bitmap, so maxX stays -1 when nothing is found. Pixels found
    // at columns 2 and 5 give a width of 4.
    int minX = w_, minY = h_, maxX = -1, maxY = -1;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            bool match = (px_[size_t(y) * w_ + x] & mask) == (color & mask);
            if (match == findColor) {
                minX = std::min(minX, x); maxX = std::max(maxX, x);
                minY = std::min(minY, y); maxY = std::max(maxY, y);
            }
        }
    if (maxX < 0) return {};
    return {double(minX), double(minY), double(maxX - minX + 1), double(maxY - minY + 1)};
}

void BitmapData::dispose() {
    // Width and height keep their values, so this flag, not the size, is what stops the other
    // methods from indexing the emptied buffer.
    disposed_ = true;
    px_.clear();
    px_.shrink_to_fit();
    touch();
}

// The clone has its own pixels and starts with a fresh version count; a clone of a disposed bitmap
// is disposed too.
std::shared_ptr<BitmapData> BitmapData::clone() const {
    auto c = std::make_shared<BitmapData>(w_, h_, transparent_, 0);
    c->px_ = px_;
    c->disposed_ = disposed_;
    return c;
}

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smoothing) : data_(std::move(data)), smoothing_(smoothing) {}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> d) {
    data_ = std::move(d);
    markDirty();
}

void Bitmap::setSmoothing(bool s) {
    if (s != smoothing_) { smoothing_ = s; markDirty(); }
}

Rect Bitmap::ownBounds() const {
    // Disposed data still reports its old size, so it is tested separately to give empty bounds.
    if (!data_ || data_->disposed()) return {};
    return {0, 0, double(data_->width()), double(data_->height())};
}

}  // namespace runtime
