#pragma once
#include <map>
#include <memory>
#include <string>

#include "runtime/Bitmap.h"

namespace backend {

// Image files and image bytes decoded with SDL_image into ARGB pixels.
class Images {
public:
    // Bigger pictures are refused before decoding: a few bytes can claim gigabytes.
    static constexpr long kMaxSide = 8192;
    static constexpr long kMaxPixels = 4096L * 4096L;

    // Decoded bytes; nullptr when they are not an image.
    static std::shared_ptr<runtime::BitmapData> decode(const std::string& bytes);
    // An image file, decoded once and kept; nullptr when it cannot be loaded
    // (said once per file on standard error).
    static std::shared_ptr<runtime::BitmapData> file(const std::string& path);
    // False when the bytes' header claims a picture too large to decode.
    static bool sizeAcceptable(const std::string& bytes);
    // Writes ARGB pixels as a PNG file.
    static bool savePng(const uint32_t* argb, int w, int h, const std::string& path);
};

}  // namespace backend
