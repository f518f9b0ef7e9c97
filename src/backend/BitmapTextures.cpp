/*
 * Keeps one SDL texture per bitmap and uploads pixels again only when something they depend on has
 * changed. get() decides whether a colour transform can be left to SDL's modulation or must be
 * worked into the pixels, and returns the texture with the modulation to draw it with. Entries
 * hold their bitmap weakly, so sweep() has to be called to free the textures of bitmaps that are
 * gone.
 */
#include "backend/BitmapTextures.h"

#include <algorithm>

namespace backend {

// Has to run before the renderer is destroyed, since SDL frees a renderer's textures along with
// it.
BitmapTextures::~BitmapTextures() {
    for (auto& [k, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

// Modulation can only scale a channel by 0 to 1, so an offset, or a multiplier outside that range,
// rules it out.
bool BitmapTextures::simple(const runtime::ColorTransform& ct) {
    return ct.redOffset == 0 && ct.greenOffset == 0 && ct.blueOffset == 0 && ct.alphaOffset == 0 &&
           ct.redMultiplier >= 0 && ct.redMultiplier <= 1 && ct.greenMultiplier >= 0 && ct.greenMultiplier <= 1 &&
           ct.blueMultiplier >= 0 && ct.blueMultiplier <= 1 && ct.alphaMultiplier >= 0 && ct.alphaMultiplier <= 1;
}

BitmapTextures::Use BitmapTextures::get(const std::shared_ptr<runtime::BitmapData>& data, double alpha,
                                        const runtime::ColorTransform& ct, bool smoothing) {
    Use use;
    if (!data || data->disposed() || data->width() <= 0 || data->height() <= 0) return use;
    bool bake = !simple(ct);
    auto& e = entries_[data.get()];
    // The key is a bare address, which a new bitmap may reuse after the old one is freed;
    // comparing the locked pointer catches that. alpha is absent because it never touches the
    // pixels.
    bool stale = e.data.lock() != data || e.version != data->version() || e.baked != bake || (bake && !(e.ct == ct));
    if (stale || !e.texture) {
        // A texture's size is fixed, so a new one is needed only when the size differs; otherwise
        // the old one is refilled.
        if (e.texture && (e.w != data->width() || e.h != data->height())) {
            SDL_DestroyTexture(e.texture);
            e.texture = nullptr;
        }
        if (!e.texture) {
            e.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, data->width(),
                                          data->height());
            if (!e.texture) return use;
            e.w = data->width();
            e.h = data->height();
        }
        const auto& px = data->pixels();
        auto opaque = [](const std::vector<uint32_t>& v) {
            // True only for an alpha byte of 255: 0xff123456 passes, 0xfeffffff does not.
            return std::all_of(v.begin(), v.end(), [](uint32_t p) { return p >= 0xff000000u; });
        };
        if (bake) {
            std::vector<uint32_t> t(px.size());
            std::transform(px.begin(), px.end(), t.begin(), [&](uint32_t p) { return ct.apply(p); });
            SDL_UpdateTexture(e.texture, nullptr, t.data(), e.w * 4);
            e.opaque = opaque(t);
        } else {
            SDL_UpdateTexture(e.texture, nullptr, px.data(), e.w * 4);
            e.opaque = opaque(px);
        }
        e.data = data;
        e.version = data->version();
        e.baked = bake;
        e.ct = ct;
    }
    SDL_SetTextureScaleMode(e.texture, smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    use.texture = e.texture;
    double a = std::clamp(alpha, 0.0, 1.0);
    // Rounds to the nearest step: 0.5 becomes 128.
    auto ch = [](double v) { return Uint8(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
    // Baked pixels already contain the transform, its alpha too, so only the caller's alpha is
    // left to apply.
    if (bake) use.mod = {255, 255, 255, ch(a)};
    else use.mod = {ch(ct.redMultiplier), ch(ct.greenMultiplier), ch(ct.blueMultiplier), ch(a * ct.alphaMultiplier)};
    bool plain = use.mod.r == 255 && use.mod.g == 255 && use.mod.b == 255 && use.mod.a == 255;
    // Blending can be skipped only if neither the pixels nor the modulation let anything show
    // through.
    SDL_SetTextureBlendMode(e.texture, e.opaque && plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return use;
}

void BitmapTextures::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.data.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace backend
