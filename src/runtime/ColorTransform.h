#pragma once
#include <cstdint>

namespace runtime {

// Per-channel multiply then add, channels 0..255; the alpha multiplier is
// applied on top of the object's own alpha.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 &&
               alphaMultiplier == 1 && redOffset == 0 && greenOffset == 0 && blueOffset == 0 &&
               alphaOffset == 0;
    }
    // A solid tint: every pixel takes this RGB colour, keeping its alpha.
    static ColorTransform tint(uint32_t rgb) {
        ColorTransform t;
        t.setColor(rgb);
        return t;
    }
    void setColor(uint32_t rgb) {
        redMultiplier = greenMultiplier = blueMultiplier = 0;
        redOffset = (rgb >> 16) & 0xff;
        greenOffset = (rgb >> 8) & 0xff;
        blueOffset = rgb & 0xff;
    }
    // The RGB of the offsets, which is the colour of a solid tint.
    uint32_t color() const {
        auto c = [](double v) { return static_cast<uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
        return (c(redOffset) << 16) | (c(greenOffset) << 8) | c(blueOffset);
    }
    // Apply `inner` first, then this.
    ColorTransform after(const ColorTransform& inner) const {
        ColorTransform r;
        r.redMultiplier = redMultiplier * inner.redMultiplier;
        r.greenMultiplier = greenMultiplier * inner.greenMultiplier;
        r.blueMultiplier = blueMultiplier * inner.blueMultiplier;
        r.alphaMultiplier = alphaMultiplier * inner.alphaMultiplier;
        r.redOffset = redMultiplier * inner.redOffset + redOffset;
        r.greenOffset = greenMultiplier * inner.greenOffset + greenOffset;
        r.blueOffset = blueMultiplier * inner.blueOffset + blueOffset;
        r.alphaOffset = alphaMultiplier * inner.alphaOffset + alphaOffset;
        return r;
    }
    // ARGB in, ARGB out.
    uint32_t apply(uint32_t argb) const {
        auto ch = [](double v) { return static_cast<uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v + 0.5); };
        double a = (argb >> 24) & 0xff, r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
        return (ch(a * alphaMultiplier + alphaOffset) << 24) | (ch(r * redMultiplier + redOffset) << 16) |
               (ch(g * greenMultiplier + greenOffset) << 8) | ch(b * blueMultiplier + blueOffset);
    }
    bool operator==(const ColorTransform&) const = default;
};

}  // namespace runtime
