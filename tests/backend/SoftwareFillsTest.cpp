/*
 * Compares SoftwareFills with SDL's own triangle drawing, pixel for pixel. Each case is a list of
 * triangles drawn on two identical small screens: SDL_RenderGeometry draws the whole list on one,
 * while SoftwareFills::split reads it into spans and SoftwareFills::draw paints those on the
 * other. Both renderers are flushed before the surfaces are compared, and not one pixel may
 * differ. The last test looks at the spans themselves, without drawing.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>

#include "backend/SoftwareFills.h"
#include "backend/Tessellator.h"
#include "runtime/Graphics.h"

using backend::FillSpan;
using backend::SoftwareFills;

namespace {

// Small enough for the floor pattern to fit its bytes: x * 4 reaches 252 and y * 5 reaches 235.
constexpr int kW = 64, kH = 48;

// A software screen over a busy floor, so that blending shows.
struct Screen {
    // Must stay declared before the renderer, which is created from it and draws straight into its
    // pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    Screen() {
        auto* px = static_cast<uint32_t*>(surface->pixels);
        // Each pixel gets its own colour, so a fill one pixel out of place shows up. At x 10, y 3
        // the value is 0xff280f40.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) px[y * kW + x] = 0xff000000u | uint32_t(x * 4) << 16 | uint32_t(y * 5) << 8 | 0x40;
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    }
    ~Screen() {
        // The renderer goes first because it still refers to the surface.
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    const uint32_t* pixels() { return static_cast<const uint32_t*>(surface->pixels); }
};

SDL_Vertex v(float x, float y, SDL_Color c) { return {{x, y}, c, {0, 0}}; }

// Two triangles of an upright rectangle, in the order the tessellator gives them.
void rect(std::vector<SDL_Vertex>& out, float x, float y, float w, float h, SDL_Color c) {
    // Both triangles run along the diagonal from top left to bottom right, and each starts at the
    // top left corner.
    out.insert(out.end(), {v(x, y, c), v(x + w, y, c), v(x + w, y + h, c), v(x, y, c), v(x + w, y + h, c),
                           v(x, y + h, c)});
}

// Appends a figure's triangles by way of the real tessellator, so the cases hold the lists that
// drawing produces. The colour is packed as 0xRRGGBB, so 200, 40, 30 becomes 0xc8281e, and alpha
// is scaled from 0..255 to 0..1.
void figure(std::vector<SDL_Vertex>& out, const runtime::Primitive& p, SDL_Color c, const runtime::Matrix& m = {}) {
    runtime::Primitive q = p;
    q.color = uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    q.alpha = c.a / 255.0;
    backend::Tessellator::add(out, q, m, 1, {});
}

runtime::Primitive prim(runtime::Primitive::Kind k, std::vector<double> v) {
    runtime::Primitive p;
    p.kind = k;
    p.v = std::move(v);
    return p;
}

// True only if every vertex has full alpha; an empty list counts as opaque.
bool opaque(const std::vector<SDL_Vertex>& tris) {
    for (auto& t : tris)
        if (t.color.a != 255) return false;
    return true;
}

}  // namespace

// Opaque rectangles are filled without blending, the rest as SDL draws them: the
// screen must come out exactly as SDL draws the whole list, whatever comes
// before a rectangle, wherever it lies and whatever clips it.
TEST(SoftwareFills, DrawExactlyWhatSdlDrawsFromTheSameTriangles) {
    // At alpha 3, faint moves a channel by less than 3 steps, so even a small difference in how
    // blending rounds would show.
    const SDL_Color red{200, 40, 30, 255}, glass{30, 90, 220, 128}, faint{250, 250, 250, 3};
    using K = runtime::Primitive::Kind;
    struct Case {
        const char* what;
        std::vector<SDL_Vertex> tris;
        // A width of 0 means the case is drawn without clipping.
        SDL_Rect clip{0, 0, 0, 0};
    };
    std::vector<Case> cases;
    auto add = [&](const char* what, auto build, SDL_Rect clip = {0, 0, 0, 0}) {
        Case c{what, {}, clip};
        build(c.tris);
        cases.push_back(std::move(c));
    };
    add("whole pixels", [&](auto& t) { rect(t, 4, 5, 20, 10, red); });
    add("parts of pixels", [&](auto& t) { rect(t, 3.5f, 4.75f, 20.4f, 9.6f, red); });
    // Runs from 10.2 to 10.7 across and 10.2 to 10.5 down, all inside one pixel, so whether
    // anything is painted rests on rounding alone.
    add("thinner than a pixel", [&](auto& t) { rect(t, 10.2f, 10.2f, 0.5f, 0.3f, red); });
    add("no width", [&](auto& t) { rect(t, 10, 10, 0, 8, red); });
    add("off the top left", [&](auto& t) { rect(t, -7.5f, -3.25f, 20, 12, red); });
    add("past the bottom right", [&](auto& t) { rect(t, 50.5f, 40.5f, 30, 30, red); });
    add("far off the screen", [&](auto& t) { rect(t, -1e5f, -1e5f, 2e5f, 2e5f, red); });
    add("translucent", [&](auto& t) { rect(t, 2.5f, 2.5f, 40, 30, glass); });
    add("nearly clear", [&](auto& t) { rect(t, 2, 2, 40, 30, faint); });
    add("opaque over translucent", [&](auto& t) {
        rect(t, 2, 2, 40, 30, glass);
        rect(t, 12.5f, 8, 10, 30, red);
    });
    // The boxes meet at x = 15. That column may belong to one of them only, or the translucent box
    // would blend differently there.
    add("sharing an edge", [&](auto& t) {
        rect(t, 5, 5, 10, 10, red);
        rect(t, 15, 5, 10, 10, glass);
    });
    add("after a round figure", [&](auto& t) {
        figure(t, prim(K::Ellipse, {20, 20, 9, 7}), glass);
        rect(t, 18, 18, 20, 12, red);
    });
    // The odd triangle in front shifts the rectangles, so pairs cannot be found by counting
    // triangles in twos from the start.
    add("after a lone triangle", [&](auto& t) {
        t.insert(t.end(), {v(1, 1, red), v(9, 1, red), v(1, 9, red)});
        rect(t, 10, 10, 20, 20, red);
        rect(t, 20, 30, 20, 10, glass);
    });
    add("a triangle that pairs with the next one instead", [&](auto& t) {
        // This is the lower left half of the rectangle that follows. Together with that
        // rectangle's first triangle it makes a full box, which leaves the last triangle over.
        // Everything is translucent, so an area covered twice or missed shows.
        t.insert(t.end(), {v(4, 4, glass), v(30, 20, glass), v(4, 20, glass)});
        rect(t, 4, 4, 26, 16, glass);
    });
    add("the other diagonal", [&](auto& t) {
        // Here the halves meet along the diagonal from top right to bottom left, unlike those from
        // rect().
        t.insert(t.end(), {v(6, 6, red), v(30, 6, red), v(6, 26, red), v(30, 6, red), v(30, 26, red), v(6, 26, red)});
    });
    add("a frame and a rounded box", [&](auto& t) {
        figure(t, prim(K::Frame, {3.3, 3.3, 40, 30, 4}), red);
        figure(t, prim(K::RoundRect, {10, 10, 30, 20, 6}), glass);
    });
    add("turned: no rectangles", [&](auto& t) { figure(t, prim(K::Rect, {0, 0, 20, 10}), red, runtime::Matrix::rotationDeg(20)); });
    add("clipped", [&](auto& t) { rect(t, 2.5f, 2.5f, 50, 40, red); rect(t, 10, 10, 30, 20, glass); },
        SDL_Rect{7, 9, 21, 13});

    for (auto& c : cases) {
        // An opaque list is checked both unblended and blended; a list with any translucent vertex
        // is checked blended only.
        for (bool asOpaque : {opaque(c.tris), false}) {
            Screen general, fast;
            for (Screen* s : {&general, &fast})
                if (c.clip.w > 0) SDL_RenderSetClipRect(s->sdl, &c.clip);
            SDL_SetRenderDrawBlendMode(general.sdl, asOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(general.sdl, nullptr, c.tris.data(), int(c.tris.size()), nullptr, 0);
            SoftwareFills::draw(fast.sdl, c.tris, SoftwareFills::split(c.tris, asOpaque), asOpaque);
            // SDL may hold drawing commands back in a batch, so the surfaces are complete only
            // after the flush.
            SDL_RenderFlush(general.sdl);
            SDL_RenderFlush(fast.sdl);
            int differ = 0;
            for (int i = 0; i < kW * kH; ++i) differ += general.pixels()[i] != fast.pixels()[i];
            EXPECT_EQ(differ, 0) << c.what << (asOpaque ? ", opaque" : ", blended");
        }
    }
}

// Opaque triangles become rows of pixels filled as rectangles: every figure,
// turned, in parts of pixels, off the edge, clipped, and triangles of any
// shape and winding must set exactly the pixels SDL sets for them.
TEST(SoftwareFills, OpaqueTrianglesSetThePixelsSdlSets) {
    using K = runtime::Primitive::Kind;
    const SDL_Color a{200, 40, 30, 255}, b{30, 160, 90, 255};
    struct Case {
        std::string what;
        std::vector<SDL_Vertex> tris;
        SDL_Rect clip{0, 0, 0, 0};
    };
    std::vector<Case> cases;
    auto fig = [&](std::string what, runtime::Primitive p, const runtime::Matrix& m, SDL_Rect clip = {0, 0, 0, 0}) {
        Case c{std::move(what), {}, clip};
        figure(c.tris, p, a, m);
        cases.push_back(std::move(c));
    };
    for (double turn : {0.0, 17.0, 90.0, 133.0})
        for (double shift : {0.0, 0.37, 0.5}) {
            // The figure turns about its own origin first and is then moved near the middle of the
            // screen. The shifts put its edges at different parts of a pixel.
            auto m = runtime::Matrix::translation(31.3 + shift, 22.8 - shift).after(runtime::Matrix::rotationDeg(turn));
            std::string at = " turned " + std::to_string(int(turn)) + " shifted " + std::to_string(shift);
            fig("circle" + at, prim(K::Ellipse, {0, 0, 14, 14}), m);
            fig("ellipse" + at, prim(K::Ellipse, {2, -1, 25, 6}), m);
            fig("rounded box" + at, prim(K::RoundRect, {-20, -12, 40, 24, 7}), m);
            fig("ring" + at, prim(K::Ring, {0, 0, 16, 9}), m);
            fig("concave polygon" + at, prim(K::Polygon, {-15, -10, 15, -10, 3, 0, 15, 12, -15, 12}), m);
            fig("line" + at, prim(K::Line, {-20, 0, 0, 9, 18, -5}), m);
            fig("box" + at, prim(K::Rect, {-10, -6, 20, 12}), m);
        }
    fig("past every edge", prim(K::Ellipse, {32, 24, 60, 50}), {});
    fig("clipped", prim(K::RoundRect, {3, 3, 58, 40, 12}), {}, SDL_Rect{9, 5, 30, 17});
    // Tapers from 1.9 pixels high at the left to a point 58 pixels further right, so many rows are
    // barely touched.
    fig("a sliver", prim(K::Polygon, {2, 2, 60, 3, 2, 3.9}), {});
    {
        // The figures overlap in the order a, b, a, so painting them out of list order would
        // change the result.
        Case c{"two colours over each other", {}};
        figure(c.tris, prim(K::Ellipse, {24, 24, 18, 14}), a);
        figure(c.tris, prim(K::RoundRect, {20, 10, 30, 30, 6}), b);
        figure(c.tris, prim(K::Ellipse, {40, 30, 10, 10}), a);
        cases.push_back(std::move(c));
    }
    {
        Case c{"triangles of every shape and winding", {}};
        uint32_t seed = 12345;
        auto rnd = [&](float lo, float hi) {
            // Unsigned arithmetic wraps, and the fixed seed makes the sequence repeatable. The
            // upper 24 bits, divided by 2 to the 24th, give a fraction from 0 up to but not
            // including 1.
            seed = seed * 1664525u + 1013904223u;
            return lo + (hi - lo) * float(seed >> 8) / float(1 << 24);
        };
        for (int i = 0; i < 300; ++i) {
            SDL_Color col = i % 2 ? a : b;
            // Gives neighbouring triangles different colours, so their order matters where they
            // overlap. The value wraps after 255, and alpha stays 255, which keeps the list
            // opaque.
            col.g = Uint8(i);
            c.tris.insert(c.tris.end(), {v(rnd(-20, 84), rnd(-20, 68), col), v(rnd(-20, 84), rnd(-20, 68), col),
                                         v(rnd(-20, 84), rnd(-20, 68), col)});
        }
        cases.push_back(std::move(c));
    }
    for (auto& c : cases) {
        Screen general, fast;
        for (Screen* s : {&general, &fast})
            if (c.clip.w > 0) SDL_RenderSetClipRect(s->sdl, &c.clip);
        SDL_SetRenderDrawBlendMode(general.sdl, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(general.sdl, nullptr, c.tris.data(), int(c.tris.size()), nullptr, 0);
        auto spans = SoftwareFills::split(c.tris, true);
        SoftwareFills::draw(fast.sdl, c.tris, spans, true);
        SDL_RenderFlush(general.sdl);
        SDL_RenderFlush(fast.sdl);
        int differ = 0;
        for (int i = 0; i < kW * kH; ++i) differ += general.pixels()[i] != fast.pixels()[i];
        EXPECT_EQ(differ, 0) << c.what;
        // Equal pixels alone would not prove this, since spans handed to SDL as triangles would
        // match as well.
        for (auto& s : spans) EXPECT_TRUE(s.rect || s.hasRows) << c.what << ": drawn as triangles, not as rows";
    }
}

// The reading itself: which pairs become rectangles, and what is left as triangles.
TEST(SoftwareFills, SplitsPairsThatMakeUprightRectangles) {
    // Differs from c by one step of blue, the smallest difference that must still prevent a
    // pairing.
    const SDL_Color c{10, 20, 30, 255}, other{10, 20, 31, 255};
    std::vector<SDL_Vertex> t;
    t.insert(t.end(), {v(0, 0, c), v(5, 0, c), v(0, 5, c)});  // alone
    rect(t, 10, 10, 4, 3, c);                                   // a rectangle
    rect(t, 20, 20, 0, 3, c);                                   // a rectangle of no width: nothing
    t.insert(t.end(), {v(0, 0, c), v(5, 0, c), v(5, 5, c), v(0, 0, c), v(5, 5, other), v(0, 5, c)});  // two colours
    auto spans = SoftwareFills::split(t, false);
    // An assertion that stops the test, because the lines below index three spans. The rectangle
    // without width yields none.
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_FALSE(spans[0].rect);
    EXPECT_EQ(spans[0].first, 0);
    EXPECT_EQ(spans[0].count, 3);
    EXPECT_TRUE(spans[1].rect);
    EXPECT_EQ(spans[1].box.x, 10);
    EXPECT_EQ(spans[1].box.w, 4);
    EXPECT_EQ(spans[1].box.h, 3);
    EXPECT_FALSE(spans[2].rect);
    // Positions count vertices: 3 for the lone triangle and 6 for each rectangle come before,
    // which makes 15. The two unpaired triangles share one span of 6.
    EXPECT_EQ(spans[2].first, 15);
    EXPECT_EQ(spans[2].count, 6);
}
