#include "backend/SoftwareFills.h"

#include <cstring>

namespace backend {

namespace {

bool sameColor(const SDL_Color& a, const SDL_Color& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A vertex equal to one of the previous triangle's stands for it: SDL counts
// shared corners by index.
int remap(const int prev[3], int k, const std::vector<SDL_Vertex>& v) {
    if (prev[0] == -1) return k;
    for (int i = 0; i < 3; ++i) {
        const SDL_Vertex &p = v[size_t(prev[i])], &q = v[size_t(k)];
        if (p.position.x == q.position.x && p.position.y == q.position.y && sameColor(p.color, q.color))
            return prev[i];
    }
    return k;
}

// The rectangle a pair of triangles (the previous one and k0 k1 k2) makes, as
// SDL sees it; false when they make none.
bool rectangleOf(const int prev[3], int k0, int k1, int k2, const std::vector<SDL_Vertex>& v, SDL_FRect& box) {
    int shared = 0;
    for (int j = 0; j < 3; ++j) shared += prev[j] == k0 || prev[j] == k1 || prev[j] == k2;
    if (shared != 2) return false;
    auto x = [&](int k) { return v[size_t(k)].position.x; };
    auto y = [&](int k) { return v[size_t(k)].position.y; };
    int a, b, c, c2;  // top left, bottom right, and the third corner of each triangle
    if (x(k0) <= x(k1) && y(k0) <= y(k1)) a = x(k0) <= x(k2) && y(k0) <= y(k2) ? k0 : k2;
    else a = x(k1) <= x(k2) && y(k1) <= y(k2) ? k1 : k2;
    if (x(k0) >= x(k1) && y(k0) >= y(k1)) b = x(k0) >= x(k2) && y(k0) >= y(k2) ? k0 : k2;
    else b = x(k1) >= x(k2) && y(k1) >= y(k2) ? k1 : k2;
    c = k0 != a && k0 != b ? k0 : k1 != a && k1 != b ? k1 : k2;
    c2 = prev[0] != a && prev[0] != b ? prev[0] : prev[1] != a && prev[1] != b ? prev[1] : prev[2];
    auto square = [&](int third) {
        return (x(a) == x(third) && y(b) == y(third)) || (y(a) == y(third) && x(b) == x(third));
    };
    if (!square(c) || !square(c2)) return false;
    const SDL_Color& col = v[size_t(a)].color;
    if (!sameColor(col, v[size_t(b)].color) || !sameColor(col, v[size_t(c)].color) ||
        !sameColor(col, v[size_t(c2)].color))
        return false;
    box = {x(a), y(a), x(b) - x(a), y(b) - y(a)};
    return true;
}

}  // namespace

std::vector<FillSpan> SoftwareFills::split(const std::vector<SDL_Vertex>& tris) {
    std::vector<FillSpan> spans;
    auto triangle = [&](int first) {
        if (!spans.empty() && !spans.back().rect && spans.back().first + spans.back().count == first)
            spans.back().count += 3;
        else spans.push_back({false, first, 3, {}, {}});
    };
    int prev[3] = {-1, -1, -1};
    int n = int(tris.size()) / 3 * 3;
    for (int i = 0; i < n; i += 3) {
        int k0 = remap(prev, i, tris), k1 = remap(prev, i + 1, tris), k2 = remap(prev, i + 2, tris);
        if (prev[0] == -1) {
            prev[0] = k0; prev[1] = k1; prev[2] = k2;
            continue;
        }
        SDL_FRect box;
        if (rectangleOf(prev, k0, k1, k2, tris, box)) {
            // SDL leaves out a rectangle with no width or height
            if (box.w != 0.0f && box.h != 0.0f) spans.push_back({true, i - 3, 6, box, tris[size_t(k0)].color});
            prev[0] = -1;
        } else {
            triangle(i - 3);
            prev[0] = k0; prev[1] = k1; prev[2] = k2;
        }
    }
    if (prev[0] != -1) triangle(n - 3);
    return spans;
}

void SoftwareFills::draw(SDL_Renderer* r, const std::vector<SDL_Vertex>& tris, const std::vector<FillSpan>& spans,
                         bool opaque) {
    for (const auto& s : spans) {
        if (s.rect) {
            SDL_SetRenderDrawBlendMode(r, s.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(r, s.color.r, s.color.g, s.color.b, s.color.a);
            SDL_RenderFillRectF(r, &s.box);
        } else {
            SDL_SetRenderDrawBlendMode(r, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(r, nullptr, tris.data() + s.first, s.count, nullptr, 0);
        }
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

}  // namespace backend
