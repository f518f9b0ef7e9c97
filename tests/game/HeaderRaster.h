#pragma once
// An image "decoder" for tests: reads only the size from a PNG or JPEG header
// and gives blank pixels of that size, so that a test sees which picture was
// loaded without a real renderer.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Bitmap.h"
#include "runtime/Raster.h"

namespace fixture {

inline bool imageSize(const std::string& b, int& w, int& h) {
    auto at = [&](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(b[i])); };
    if (b.size() >= 24 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
        w = int(at(16) << 24 | at(17) << 16 | at(18) << 8 | at(19));
        h = int(at(20) << 24 | at(21) << 16 | at(22) << 8 | at(23));
        return w > 0 && h > 0;
    }
    if (b.size() < 4 || at(0) != 0xff || at(1) != 0xd8) return false;
    for (size_t i = 2; i + 9 < b.size();) {
        if (at(i) != 0xff) return false;
        unsigned marker = at(i + 1);
        size_t len = at(i + 2) << 8 | at(i + 3);
        bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            h = int(at(i + 5) << 8 | at(i + 6));
            w = int(at(i + 7) << 8 | at(i + 8));
            return w > 0 && h > 0;
        }
        i += 2 + len;
    }
    return false;
}

// The smallest byte string imageSize() takes for a PNG of w x h.
inline std::string pngHeader(int w, int h) {
    std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (int v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += char((v >> shift) & 0xff);
    return s + std::string("\x08\x06\0\0\0", 5);
}

class HeaderRaster : public runtime::Raster {
public:
    HeaderRaster() : previous_(runtime::Raster::current()) { runtime::Raster::install(this); }
    ~HeaderRaster() override { runtime::Raster::install(previous_); }
    void draw(runtime::BitmapData&, const runtime::DisplayObject&, const runtime::Matrix&,
              const runtime::ColorTransform&, bool) override {}
    std::shared_ptr<runtime::BitmapData> decodeImage(const std::string& bytes) override {
        int w = 0, h = 0;
        if (!imageSize(bytes, w, h)) return nullptr;
        return std::make_shared<runtime::BitmapData>(w, h, true, 0xff808080);
    }

private:
    runtime::Raster* previous_;
};

}  // namespace fixture
