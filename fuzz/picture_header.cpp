// Picture bytes from the network, from moreGames/ or from the art: the size
// check before decoding bounds what is decoded, whatever the header says.
#include <cstdint>
#include <string>

#include "Check.h"
#include "backend/Images.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    bool acceptable = backend::Images::sizeAcceptable(bytes);
    auto picture = backend::Images::decode(bytes);
    if (!picture) return 0;
    FUZZ_CHECK(acceptable);
    long w = picture->width(), h = picture->height();
    FUZZ_CHECK(w <= backend::Images::kMaxSide && h <= backend::Images::kMaxSide);
    FUZZ_CHECK(w * h <= backend::Images::kMaxPixels);
    return 0;
}
