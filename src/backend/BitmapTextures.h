#pragma once
#include <memory>
#include <unordered_map>

#include <SDL.h>

#include "runtime/Bitmap.h"
#include "runtime/ColorTransform.h"

namespace backend {

// Textures of BitmapData on one SDL_Renderer, re-uploaded when the pixels
// change. A colour transform that a vertex colour cannot express (offsets,
// multipliers above 1) is applied to the pixels of a texture of its own.
// Opaque pixels drawn whole are copied rather than blended: the same pixels,
// and SDL's software renderer has a much quicker way for a plain copy.
class BitmapTextures {
public:
    struct Use {
        SDL_Texture* texture = nullptr;
        SDL_Color mod{255, 255, 255, 255};  // vertex colour to draw it with
    };
    explicit BitmapTextures(SDL_Renderer* r) : r_(r) {}
    ~BitmapTextures();
    BitmapTextures(const BitmapTextures&) = delete;
    BitmapTextures& operator=(const BitmapTextures&) = delete;

    Use get(const std::shared_ptr<runtime::BitmapData>& data, double alpha, const runtime::ColorTransform& ct,
            bool smoothing);
    // Drops the textures of pixels that no longer exist.
    void sweep();

    // A colour transform a vertex colour can carry.
    static bool simple(const runtime::ColorTransform& ct);

private:
    struct Entry {
        std::weak_ptr<runtime::BitmapData> data;
        uint64_t version = 0;
        bool baked = false;
        bool opaque = false;  // every pixel uploaded has alpha 255
        runtime::ColorTransform ct;
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    SDL_Renderer* r_;
    std::unordered_map<const runtime::BitmapData*, Entry> entries_;
};

}  // namespace backend
