#pragma once
#include <memory>
#include <string>

#include "runtime/Bitmap.h"

namespace backend {

// The first frame of a GIF, decoded here rather than by the image library:
// hostile codes drive that one's decoder past its own tables (memory it does
// not own is written and freed). Frames it would give up on (empty, or with a
// code size past 11) are passed as it passes them. A picture's size must have
// been checked before (Images::sizeAcceptable).
class GifDecoder {
public:
    // ARGB pixels at the frame's own size, the transparent colour clear;
    // nullptr when there is no frame to make.
    static std::shared_ptr<runtime::BitmapData> decode(const std::string& bytes);
};

}  // namespace backend
