#include "backend/Images.h"

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "backend/GifDecoder.h"
#include "runtime/Files.h"

namespace backend {

namespace {

constexpr long kMaxSide = Images::kMaxSide;
constexpr long kMaxPixels = Images::kMaxPixels;
// A picture file larger than this is no picture the game can show.
constexpr size_t kMaxFileBytes = 64u << 20;

uint32_t be32(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint16_t be16(const unsigned char* p) { return uint16_t(p[0] << 8 | p[1]); }
uint16_t le16(const unsigned char* p) { return uint16_t(p[1] << 8 | p[0]); }

// A GIF's canvas says nothing of its frames, and the decoder makes the first
// frame it can at that frame's own size: the size that counts is the largest
// of all it may try. The blocks are walked as the decoder walks them: bytes it
// does not know are passed one by one, and a frame it cannot make (an empty
// one, or one with a code size past 12) is given up right after its code
// size, the scan going on from there.
void gifSize(const unsigned char* b, size_t n, long& w, long& h) {
    w = le16(b + 6);
    h = le16(b + 8);
    if (n < 13) return;
    size_t i = 13;
    if (b[10] & 0x80) i += 3u << ((b[10] & 7) + 1);
    auto skipBlocks = [&] {
        while (i < n && b[i] != 0) i += 1 + b[i];
        ++i;
    };
    while (i < n) {
        unsigned char c = b[i++];
        if (c == ';') break;
        if (c == '!') {
            if (i >= n) break;
            unsigned char label = b[i++];
            // the graphic control block is read once whatever its length, then the rest
            if (label == 0xf9 && i < n) i += 1 + b[i];
            skipBlocks();
        } else if (c == ',') {
            if (i + 9 > n) break;
            long fw = le16(b + i + 4), fh = le16(b + i + 6);
            w = std::max(w, fw);
            h = std::max(h, fh);
            unsigned char flags = b[i + 8];
            i += 9;
            if (flags & 0x80) i += 3u << ((flags & 7) + 1);
            if (i >= n) break;
            unsigned char codeSize = b[i++];
            // a frame made: later ones are checked all the same
            if (codeSize <= 12 && fw > 0 && fh > 0) skipBlocks();
        }
    }
}

// The size a picture's header claims, and the decoder for it; false for bytes
// of another format, or whose size cannot be found.
bool headerSize(const std::string& bytes, long& w, long& h, const char*& type) {
    auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size();
    w = h = -1;
    type = nullptr;
    if (n >= 24 && std::memcmp(b, "\x89PNG\r\n\x1a\n", 8) == 0) {
        w = be32(b + 16);
        h = be32(b + 20);
        type = "PNG";
    } else if (n >= 10 && (std::memcmp(b, "GIF87a", 6) == 0 || std::memcmp(b, "GIF89a", 6) == 0)) {
        type = "GIF";
        gifSize(b, n, w, h);
    } else if (n >= 4 && b[0] == 0xff && b[1] == 0xd8) {
        // JPEG: the first start-of-frame marker holds the size
        type = "JPG";
        for (size_t i = 2; i + 9 < n;) {
            if (b[i] != 0xff) { ++i; continue; }
            unsigned char m = b[i + 1];
            if (m == 0xff) { ++i; continue; }
            if (m == 0xd8 || (m >= 0xd0 && m <= 0xd7) || m == 0x01) { i += 2; continue; }
            if (m >= 0xc0 && m <= 0xcf && m != 0xc4 && m != 0xc8 && m != 0xcc) {
                h = be16(b + i + 5);
                w = be16(b + i + 7);
                break;
            }
            i += 2 + be16(b + i + 2);
        }
    } else if (n >= 26 && b[0] == 'B' && b[1] == 'M') {
        auto le32 = [](const unsigned char* p) { return int32_t(uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]); };
        // the old 12-byte header keeps its size in 16 bits
        if (le32(b + 14) == 12) {
            w = le16(b + 18);
            h = le16(b + 20);
        } else {
            w = std::abs(long(le32(b + 18)));
            h = std::abs(long(le32(b + 22)));
        }
        type = "BMP";
    }
    return w >= 0 && h >= 0;
}

}  // namespace

bool Images::sizeAcceptable(const std::string& bytes) {
    long w, h;
    const char* type;
    if (!headerSize(bytes, w, h, type)) return true;  // another format: its decoder decides
    return w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels;
}

namespace {

std::shared_ptr<runtime::BitmapData> fromSurface(SDL_Surface* loaded) {
    if (!loaded) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return nullptr;
    auto data = std::make_shared<runtime::BitmapData>(s->w, s->h, true, 0);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&data->pixels()[size_t(y) * s->w], static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch,
                    size_t(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    data->touch();
    return data;
}

}  // namespace

std::shared_ptr<runtime::BitmapData> Images::decode(const std::string& bytes) {
    // only formats whose header size was checked: others (SVG, PNM, ...) can
    // claim any size in a few bytes and are drawn at it
    long w, h;
    const char* type;
    if (bytes.empty() || bytes.size() > size_t(INT32_MAX) || !headerSize(bytes, w, h, type) ||
        !sizeAcceptable(bytes))
        return nullptr;
    std::string t = type;
    if (t == "GIF") return GifDecoder::decode(bytes);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return nullptr;
    // that format's own decoder: the general one goes by its own reading of the
    // bytes, and takes a "JPEG" it does not believe in for whatever else it sees
    SDL_Surface* s = t == "PNG" ? IMG_LoadPNG_RW(rw) : t == "JPG" ? IMG_LoadJPG_RW(rw) : IMG_LoadBMP_RW(rw);
    SDL_RWclose(rw);
    return fromSurface(s);
}

std::shared_ptr<runtime::BitmapData> Images::file(const std::string& path) {
    static std::map<std::string, std::shared_ptr<runtime::BitmapData>> cache;
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    auto read = runtime::FileRead::of(path, kMaxFileBytes);
    const std::string& bytes = read.bytes;
    std::shared_ptr<runtime::BitmapData> data;
    const char* why = nullptr;
    long w, h;
    const char* type;
    if (!read.ok()) why = read.why.c_str();
    else if (bytes.empty()) why = "empty";
    else if (!headerSize(bytes, w, h, type)) why = "not a PNG, JPEG, GIF or BMP picture";
    else if (!sizeAcceptable(bytes)) why = "too large";
    else if (!(data = decode(bytes))) why = IMG_GetError();
    if (!data)
        std::fprintf(stderr, "quorvel: image '%s' cannot be loaded (%s); its placeholder is shown instead\n",
                     path.c_str(), why);
    cache[path] = data;
    return data;
}

bool Images::savePng(const uint32_t* argb, int w, int h, const std::string& path) {
    if (w <= 0 || h <= 0) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(argb), w, h, 32, w * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "quorvel: cannot write '%s' (%s)\n", path.c_str(), IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace backend
