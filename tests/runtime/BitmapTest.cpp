/*
 * Checks pixel operations of BitmapData, colour transforms and the conversion of simple HTML to
 * plain text. Colours are 32-bit values with alpha in the top byte, then red, green and blue. The
 * tests build small bitmaps in memory and compare single pixels or bounds, so they need no picture
 * files.
 */
#include <gtest/gtest.h>

#include "runtime/Bitmap.h"
#include "runtime/ColorTransform.h"
#include "runtime/TextField.h"

using namespace runtime;

namespace {

// A 4 x 3 picture: pixel (x, y) holds 0xAA0000 + 16 * y + x with alpha ff.
BitmapData numbered() {
    // Each pixel's value tells where it came from: (3, 2) holds 0xffaa0023, as 16 * 2 + 3 is 0x23.
    BitmapData b(4, 3, true, 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) b.setPixel32(x, y, 0xffaa0000u + 16 * y + x);
    return b;
}

}  // namespace

TEST(BitmapData, OpaqueAndTransparentFills) {
    BitmapData opaque(2, 2, false, 0x00336699);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xff336699u);
    opaque.setPixel32(1, 1, 0x00112233);  // an opaque bitmap has no see-through pixels
    EXPECT_EQ(opaque.getPixel32(1, 1), 0xff112233u);
    BitmapData clear(2, 2, true, 0);
    EXPECT_EQ(clear.getPixel32(1, 0), 0u);
    EXPECT_EQ(clear.getPixel32(5, 5), 0u);  // outside
    // The rectangle starts at -1 and is 2 wide and high, so (0, 0) is the one pixel of it inside
    // the bitmap.
    clear.fillRect({-1, -1, 2, 2}, 0x80ff0000);
    EXPECT_EQ(clear.getPixel32(0, 0), 0x80ff0000u);
    EXPECT_EQ(clear.getPixel32(1, 1), 0u);
}

TEST(BitmapData, CopyPixelsClipsToBothBitmaps) {
    BitmapData src = numbered();
    BitmapData dst(3, 3, true, 0);
    // The source rectangle shrinks to columns 2..3 and rows 1..2. Its corner (2, 1), value 0x12,
    // lands on (1, 0), and (3, 2), value 0x23, on (2, 1); row 2 of the target gets nothing.
    dst.copyPixels(src, {2, 1, 5, 5}, {1, 0});  // runs off the source's right and bottom and the target's right
    EXPECT_EQ(dst.getPixel32(0, 0), 0u);
    EXPECT_EQ(dst.getPixel32(1, 0), 0xffaa0012u);
    EXPECT_EQ(dst.getPixel32(2, 1), 0xffaa0023u);
    EXPECT_EQ(dst.getPixel32(1, 2), 0u);
    BitmapData opaque(2, 2, false, 0);
    BitmapData seeThrough(2, 2, true, 0x00000000);
    opaque.copyPixels(seeThrough, {0, 0, 2, 2}, {0, 0});
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xff000000u);
}

TEST(BitmapData, CopyWithinOneBitmapReadsTheOldPixels) {
    BitmapData b = numbered();
    // Copying in place from left to right would spread pixel (0, 0) along the row; (2, 0) must get
    // the old (1, 0).
    b.copyPixels(b, {0, 0, 3, 3}, {1, 0});  // overlapping shift to the right
    EXPECT_EQ(b.getPixel32(1, 0), 0xffaa0000u);
    EXPECT_EQ(b.getPixel32(2, 0), 0xffaa0001u);
    EXPECT_EQ(b.getPixel32(3, 2), 0xffaa0022u);
}

// Pixels are compared under the mask; find false looks for those that differ. The first case joins
// the block at x 2..5, y 3..4 with the pixel at (7, 1), which gives x 2..7 and y 1..4, so 6 by 4.
TEST(BitmapData, ColourBoundsByColourOrAlphaRule) {
    BitmapData b(10, 8, true, 0x11000000);  // a see-through frame of alpha 11
    b.fillRect({2, 3, 4, 2}, 0xff00ff00);
    b.setPixel32(7, 1, 0x22000000);
    struct Case {
        uint32_t mask, color;
        bool find;
        Rect bounds;
    } cases[] = {
        {0xff000000, 0x11000000, false, {2, 1, 6, 4}},  // alpha is not exactly 11
        {0xffffffff, 0xff00ff00, true, {2, 3, 4, 2}},   // exactly this colour
        {0x0000ff00, 0x0000ff00, true, {2, 3, 4, 2}},   // green channel only
        {0xff000000, 0x11000000, true, {0, 0, 10, 8}},  // the alpha-11 pixels
        {0xffffffff, 0xff0000ff, true, {0, 0, 0, 0}},   // none: empty
    };
    for (auto& c : cases)
        EXPECT_EQ(b.getColorBoundsRect(c.mask, c.color, c.find), c.bounds) << std::hex << c.mask << " " << c.color;
}

TEST(BitmapData, DisposeAndClone) {
    BitmapData b = numbered();
    // The clone has its own pixels, so it outlives dispose on the original.
    auto copy = b.clone();
    b.dispose();
    EXPECT_TRUE(b.disposed());
    EXPECT_EQ(b.getPixel32(0, 0), 0u);
    EXPECT_EQ(b.getColorBoundsRect(0, 0), (Rect{}));
    b.fillRect(b.rect(), 0xffffffff);  // ignored, no crash
    EXPECT_EQ(copy->getPixel32(3, 2), 0xffaa0023u);
    // The view shares the data with copy, so its width drops to 0 once that is disposed.
    Bitmap view(copy);
    EXPECT_EQ(view.width(), 4);
    copy->dispose();
    EXPECT_EQ(view.width(), 0);
}

TEST(ColorTransforms, SolidTintsReadBackAndApply) {
    auto t = ColorTransform::tint(0x3c7a2e);
    EXPECT_EQ(t.color(), 0x3c7a2eu);
    EXPECT_EQ(t.apply(0x80ffffff), 0x803c7a2eu);  // keeps the alpha
    ColorTransform half;
    half.alphaMultiplier = 0.5;
    half.redOffset = 300;  // clamped
    // Alpha 255 * 0.5 is 127.5, rounded to 0x80. Red is 0x10 + 300, held at 0xff; green and blue
    // pass unchanged.
    EXPECT_EQ(half.apply(0xff102030), 0x80ff2030u);
    EXPECT_TRUE(ColorTransform{}.isIdentity());
    // half is applied first and t second, and a solid tint keeps nothing of the colour below it.
    EXPECT_EQ(t.after(half).color(), 0x3c7a2eu);  // a tint on top wins
}

TEST(TextFields, SimpleHtmlBecomesText) {
    // Paragraphs are parted by a newline with none after the last. Unknown entities and an
    // unclosed tag stay as written, and character 233 comes out as two UTF-8 bytes.
    struct Case {
        const char* html;
        const char* text;
    } cases[] = {
        {"plain", "plain"},
        {"<b>Room</b> <font color='#ff0000'>7</font>", "Room 7"},
        {"one<br>two<BR/>three", "one\ntwo\nthree"},
        {"<p>first</p><p>second</p>", "first\nsecond"},
        {"Tom &amp; Jerry &lt;3 &quot;hi&quot;", "Tom & Jerry <3 \"hi\""},
        {"it&#39;s &#x41;", "it's A"},
        {"caf&#233;", "caf\xc3\xa9"},
        {"a &bogus; b &#xZZ;", "a &bogus; b &#xZZ;"},
        {"broken <tag", "broken <tag"},
    };
    for (auto& c : cases) EXPECT_EQ(TextField::htmlToPlain(c.html), c.text) << c.html;
    TextField tf;
    tf.setHtmlText("a<br>b");
    EXPECT_EQ(tf.text(), "a\nb");
    tf.setBox(120, 30);
    tf.setScaleX(2);
    // The box width is multiplied by the scale: 120 * 2.
    EXPECT_EQ(tf.width(), 240);
}
