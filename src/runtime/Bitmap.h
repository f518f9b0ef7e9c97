#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/DisplayObject.h"

namespace runtime {

// Pixels, ARGB, not premultiplied; row by row from the top.
class BitmapData {
public:
    BitmapData(int width, int height, bool transparent = true, uint32_t fill = 0xffffffff);

    int width() const { return w_; }
    int height() const { return h_; }
    bool transparent() const { return transparent_; }
    bool disposed() const { return disposed_; }
    Rect rect() const { return {0, 0, double(w_), double(h_)}; }

    uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, uint32_t argb);
    void fillRect(const Rect& r, uint32_t argb);
    void copyPixels(const BitmapData& src, const Rect& srcRect, Point dest);
    // Draws a display subtree (its own transform not applied) through `m`.
    void draw(const DisplayObject& source, const Matrix* m = nullptr, const ColorTransform* ct = nullptr,
              bool smoothing = false);
    // Bounding box of the pixels whose (pixel & mask) equals colour (findColor)
    // or differs from it (!findColor). Empty when none.
    Rect getColorBoundsRect(uint32_t mask, uint32_t color, bool findColor = true) const;
    void dispose();
    std::shared_ptr<BitmapData> clone() const;

    std::vector<uint32_t>& pixels() { return px_; }
    const std::vector<uint32_t>& pixels() const { return px_; }
    // Bumped at every change, so a renderer can tell when to re-upload.
    uint64_t version() const { return version_; }
    void touch() { ++version_; }

private:
    int w_, h_;
    bool transparent_;
    bool disposed_ = false;
    std::vector<uint32_t> px_;
    uint64_t version_ = 1;
};

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false);
    std::string kind() const override { return "bitmap"; }
    bool interactive() const override { return false; }

    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> d);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool s);

    Rect ownBounds() const override;
    bool hitOwn(double lx, double ly) const override { return ownBounds().contains(lx, ly); }

private:
    std::shared_ptr<BitmapData> data_;
    bool smoothing_;
};

}  // namespace runtime
