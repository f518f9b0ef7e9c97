#include "backend/Images.h"

#include <cstdio>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

namespace backend {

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
    if (bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return nullptr;
    return fromSurface(IMG_Load_RW(rw, 1));
}

std::shared_ptr<runtime::BitmapData> Images::file(const std::string& path) {
    static std::map<std::string, std::shared_ptr<runtime::BitmapData>> cache;
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    auto data = fromSurface(IMG_Load(path.c_str()));
    if (!data)
        std::fprintf(stderr, "quorvel: image '%s' cannot be loaded (%s); its placeholder is shown instead\n",
                     path.c_str(), IMG_GetError());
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
