#pragma once
// Pictures for tests: real PNG files of a given size, and the size read back
// from a PNG or JPEG header.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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

// The bytes of a real PNG of w x h in one colour.
inline std::string pngOf(int w, int h, uint32_t argb = 0xff4080c0) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    auto file = std::filesystem::temp_directory_path() / ("quorvel-test-" + std::to_string(::getpid()) + ".png");
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    return bytes;
}

}  // namespace fixture
