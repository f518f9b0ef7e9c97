#include "backend/SoftwareFills.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// Integer division rounding down, for either sign.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The rows of a run of opaque triangles of one colour, merged, as rectangles.
bool rowsOfRun(const SDL_Vertex* t, int triangles, std::vector<SDL_Rect>& out) {
    std::vector<SDL_Rect> one;
    // each row's spans, [x0, x1) apart and in order; rows from `top`
    std::vector<std::vector<std::pair<int, int>>> rows;
    int top = 0;
    for (int i = 0; i < triangles; ++i) {
        one.clear();
        if (!SoftwareFills::rowsOf(t + 3 * i, one)) return false;
        if (one.empty()) continue;
        if (rows.empty()) top = one.front().y;
        if (one.front().y < top) {
            rows.insert(rows.begin(), size_t(top - one.front().y), {});
            top = one.front().y;
        }
        if (one.back().y - top >= int(rows.size())) rows.resize(size_t(one.back().y - top + 1));
        for (auto& r : one) {
            auto& spans = rows[size_t(r.y - top)];
            int x0 = r.x, x1 = r.x + r.w;
            // join every span this one touches
            auto at = spans.begin();
            while (at != spans.end() && at->second < x0) ++at;
            auto end = at;
            while (end != spans.end() && end->first <= x1) {
                x0 = std::min(x0, end->first);
                x1 = std::max(x1, end->second);
                ++end;
            }
            at = spans.erase(at, end);
            spans.insert(at, {x0, x1});
        }
    }
    // rows with the same spans as the row above grow its rectangles
    std::vector<SDL_Rect> open;
    const std::vector<std::pair<int, int>>* above = nullptr;
    for (size_t k = 0; k < rows.size(); ++k) {
        if (above && *above == rows[k] && !open.empty()) {
            for (auto& r : open) ++r.h;
        } else {
            out.insert(out.end(), open.begin(), open.end());
            open.clear();
            for (auto& [x0, x1] : rows[k]) open.push_back({x0, top + int(k), x1 - x0, 1});
        }
        above = &rows[k];
    }
    out.insert(out.end(), open.begin(), open.end());
    return true;
}

}  // namespace

bool SoftwareFills::rowsOf(const SDL_Vertex* t, std::vector<SDL_Rect>& out) {
    // SDL takes whole pixels (truncated) in a fixed point of one bit
    struct P {
        int64_t x, y;
    } d[3];
    for (int i = 0; i < 3; ++i) {
        float fx = t[i].position.x, fy = t[i].position.y;
        // beyond this SDL's own integer maths would overflow: left to SDL
        if (!(std::fabs(fx) < 8000 && std::fabs(fy) < 8000)) return false;
        d[i] = {int64_t(int(fx)) * 2, int64_t(int(fy)) * 2};
    }
    auto cross = [](P a, P b, int64_t cx, int64_t cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); };
    int64_t area = cross(d[0], d[1], d[2].x, d[2].y);
    if (area == 0) return true;
    bool clockwise = area > 0;
    auto topLeft = [clockwise](P a, P b) {
        if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
        return (a.y == b.y && b.x < a.x) || a.y < b.y;
    };
    int64_t minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
    int64_t minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
    int64_t bx = minX >> 1, by = minY >> 1, bw = (maxX - minX) >> 1, bh = (maxY - minY) >> 1;
    int64_t sign = clockwise ? 1 : -1;
    // the edge functions at the middle of the box's first pixel and their steps
    // along a row and down a column; a pixel is in when all three (with the
    // top-left bias) are at least 0
    int64_t px = bx * 2 + 1, py = by * 2 + 1;
    const int e[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    int64_t w[3], stepX[3], stepY[3], bias[3];
    for (int i = 0; i < 3; ++i) {
        P a = d[e[i][0]], b = d[e[i][1]];
        w[i] = sign * cross(a, b, px, py);
        stepX[i] = sign * (a.y - b.y) * 2;
        stepY[i] = sign * (b.x - a.x) * 2;
        bias[i] = topLeft(a, b) ? 0 : -1;
    }
    // each edge bounds a row's pixels on one side: floor(m / d) for m moving by
    // dm a row, kept as quotient and remainder so no row divides
    struct Bound {
        int kind = 0;  // 0: none or all, 1: first pixel, -1: last pixel
        // an edge along the rows (kind 0) only moves c: the quotient stays still
        int64_t q = 0, r = 0, d = 1, dq = 0, dr = 0, c = 0, dc = 0;
        void start(int64_t m, int64_t dm, int64_t den) {
            d = den;
            q = floorDiv(m, d);
            r = m - q * d;
            dq = floorDiv(dm, d);
            dr = dm - dq * d;
        }
        void step() {
            q += dq;
            r += dr;
            if (r >= d) { r -= d; ++q; }
            c += dc;
        }
    } bound[3];
    for (int i = 0; i < 3; ++i) {
        Bound& b = bound[i];
        b.c = w[i] + bias[i];
        b.dc = stepY[i];
        if (stepX[i] > 0) {
            // first pixel: ceil(-c / s) = floor((-c + s - 1) / s)
            b.kind = 1;
            b.start(-b.c + stepX[i] - 1, -stepY[i], stepX[i]);
        } else if (stepX[i] < 0) {
            // last pixel: floor(c / -s)
            b.kind = -1;
            b.start(b.c, stepY[i], -stepX[i]);
        } else {
            b.kind = 0;
        }
    }
    for (int64_t row = 0; row < bh; ++row) {
        int64_t lo = 0, hi = bw - 1;
        for (auto& b : bound) {
            if (b.kind > 0) lo = std::max(lo, b.q);
            else if (b.kind < 0) hi = std::min(hi, b.q);
            else if (b.c < 0) hi = -1;
            b.step();
        }
        if (lo <= hi) out.push_back({int(bx + lo), int(by + row), int(hi - lo + 1), 1});
    }
    return true;
}

std::vector<FillSpan> SoftwareFills::split(const std::vector<SDL_Vertex>& tris, bool opaque) {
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
    if (opaque)
        for (auto& s : spans) {
            if (s.rect) continue;
            // colour by colour, in order: a later colour covers an earlier one
            bool ok = true;
            for (int i = s.first; ok && i < s.first + s.count; i += 3) {
                const SDL_Color& c = tris[size_t(i)].color;
                if (!sameColor(c, tris[size_t(i) + 1].color) || !sameColor(c, tris[size_t(i) + 2].color)) {
                    ok = false;
                    break;
                }
                if (s.rows.empty() || !sameColor(s.rows.back().first, c)) s.rows.push_back({c, {}});
                int run = 1;
                while (i + 3 * run < s.first + s.count && sameColor(tris[size_t(i + 3 * run)].color, c) &&
                       sameColor(tris[size_t(i + 3 * run) + 1].color, c) &&
                       sameColor(tris[size_t(i + 3 * run) + 2].color, c))
                    ++run;
                ok = rowsOfRun(&tris[size_t(i)], run, s.rows.back().second);
                i += 3 * (run - 1);
            }
            s.hasRows = ok;
            if (!ok) s.rows.clear();
        }
    return spans;
}

void SoftwareFills::draw(SDL_Renderer* r, const std::vector<SDL_Vertex>& tris, const std::vector<FillSpan>& spans,
                         bool opaque) {
    // the rows were worked out for pixels where the vertices say
    float sx = 1, sy = 1;
    SDL_Rect vp;
    SDL_RenderGetScale(r, &sx, &sy);
    SDL_RenderGetViewport(r, &vp);
    bool plain = sx == 1 && sy == 1 && vp.x == 0 && vp.y == 0;
    for (const auto& s : spans) {
        if (s.rect) {
            SDL_SetRenderDrawBlendMode(r, s.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(r, s.color.r, s.color.g, s.color.b, s.color.a);
            SDL_RenderFillRectF(r, &s.box);
        } else if (s.hasRows && opaque && plain) {
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            for (const auto& [c, rects] : s.rows) {
                SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
                SDL_RenderFillRects(r, rects.data(), int(rects.size()));
            }
        } else {
            SDL_SetRenderDrawBlendMode(r, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(r, nullptr, tris.data() + s.first, s.count, nullptr, 0);
        }
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

}  // namespace backend
