/*
 * Breaks vector figures into flat-coloured triangles and appends them to a vertex list in pixel
 * space. Both add overloads work out how many pixels a local unit spans, wrap their transform in a
 * small map type and hand over to addFigure. That settles one colour for the figure, builds its
 * outline in local coordinates and sends triangles through Emitter to the map, which transforms
 * the corners and pushes the vertices. The scale only decides segment counts and the least line
 * width, never positions. Nothing is kept between calls, and vertices already in the list are left
 * alone.
 */
#include "backend/Tessellator.h"

#include <algorithm>
#include <cmath>

namespace backend {

using runtime::Matrix;
using runtime::Point;
using runtime::Primitive;
using runtime::Projective;
using runtime::Rect;

namespace {

void vertex(std::vector<SDL_Vertex>& out, Point q, SDL_Color c) {
    out.push_back(SDL_Vertex{{float(q.x), float(q.y)}, c, {0, 0}});
}

// Holds a reference, so the matrix must outlive the map; add builds it for the length of one call.
struct FlatMap {
    const Matrix& m;
    void tri(std::vector<SDL_Vertex>& out, SDL_Color c, Point a, Point b, Point d) const {
        vertex(out, m.apply(a), c);
        vertex(out, m.apply(b), c);
        vertex(out, m.apply(d), c);
    }
};

// Straight edges stay straight in perspective, so a flat colour needs no finer
// triangles; only the part in front of the eye is kept.
struct DeepMap {
    const Projective& h;
    void tri(std::vector<SDL_Vertex>& out, SDL_Color c, Point a, Point b, Point d) const {
        if (h.inFront(a) && h.inFront(b) && h.inFront(d)) {
            vertex(out, h.apply(a), c);
            vertex(out, h.apply(b), c);
            vertex(out, h.apply(d), c);
            return;
        }
        // Cutting a corner off leaves three or four points. The loop fans them from the first:
        // four points give triangles 0 1 2 and 0 2 3, and fewer than three give nothing.
        auto kept = Tessellator::clipToFront(h, {a, b, d});
        for (size_t i = 1; i + 1 < kept.size(); ++i) {
            vertex(out, h.apply(kept[0]), c);
            vertex(out, h.apply(kept[i]), c);
            vertex(out, h.apply(kept[i + 1]), c);
        }
    }
};

template <class Map>
struct Emitter {
    std::vector<SDL_Vertex>& out;
    const Map& map;
    SDL_Color c;
    void tri(Point a, Point b, Point d) { map.tri(out, c, a, b, d); }
    // Splits along the diagonal from a to d, so the corners must come in order around the outline.
    void quad(Point a, Point b, Point d, Point e) { tri(a, b, d); tri(a, d, e); }
    void rect(double x, double y, double w, double h) {
        // Callers rely on this to drop parts that have shrunk to nothing, such as the sides of a
        // frame that is all border.
        if (w <= 0 || h <= 0) return;
        quad({x, y}, {x + w, y}, {x + w, y + h}, {x, y + h});
    }
    void fan(Point centre, const std::vector<Point>& rim) {
        // The modulo closes the figure from the last rim point to the first, so the rim need not
        // repeat its start. The whole rim must be visible from the centre, or triangles would
        // overlap.
        for (size_t i = 0; i < rim.size(); ++i) tri(centre, rim[i], rim[(i + 1) % rim.size()]);
    }
};

// Enough segments that no chord is more than a few pixels long.
int segmentsFor(double pixelRadius) {
    // The circumference divided into chords of about 5 pixels: radius 10 gives 62.8 / 5, rounded
    // up to 13. The upper limit of 160 is reached at a radius of about 127 pixels, and chords grow
    // longer from there.
    int n = int(std::ceil(2 * M_PI * pixelRadius / 5));
    return std::clamp(n, 12, 160);
}

// Starts at the right-hand end and leaves out the closing point. Two calls with the same n put
// equal indices at equal angles, which the ring depends on.
std::vector<Point> ellipsePoints(double cx, double cy, double rx, double ry, int n) {
    std::vector<Point> v(n);
    for (int i = 0; i < n; ++i) {
        double t = 2 * M_PI * i / n;
        v[i] = {cx + rx * std::cos(t), cy + ry * std::sin(t)};
    }
    return v;
}

// Twice the signed area of triangle o a b; positive when the turn is clockwise on a screen with y
// down.
double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Works for either winding. A point on an edge gives a zero, which is neither sign, and so counts
// as inside.
bool inTriangle(Point p, Point a, Point b, Point c) {
    double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// A half disc behind `c`, facing away from `dir` (a unit vector).
template <class Emitter>
void roundCap(Emitter& e, Point c, Point dir, double half, int n) {
    // The arc runs from the side of nrm (t = 0) through the point straight behind c (t = pi / 2)
    // to the opposite side (t = pi), so it meets both edges of the strip.
    Point nrm{-dir.y, dir.x};
    std::vector<Point> rim;
    for (int i = 0; i <= n; ++i) {
        double t = M_PI * i / n, cs = std::cos(t), sn = std::sin(t);
        rim.push_back({c.x + (nrm.x * cs - dir.x * sn) * half, c.y + (nrm.y * cs - dir.y * sn) * half});
    }
    for (int i = 0; i < n; ++i) e.tri(c, rim[i], rim[i + 1]);
}

// Round ends, as the hit test has them.
template <class Emitter>
void polyline(Emitter& e, const std::vector<double>& v, double half, int capSegments) {
    // Repeated neighbours are dropped because normal and dir divide by the distance between
    // points, which would be zero. A line with fewer than two distinct points draws nothing, not
    // even its caps.
    std::vector<Point> pts;
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
        Point p{v[i], v[i + 1]};
        if (pts.empty() || p.x != pts.back().x || p.y != pts.back().y) pts.push_back(p);
    }
    if (pts.size() < 2) return;
    auto normal = [](Point a, Point b) {
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        return Point{-dy / len, dx / len};
    };
    auto dir = [](Point a, Point b) {
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        return Point{dx / len, dy / len};
    };
    size_t last = pts.size() - 1;
    roundCap(e, pts[0], dir(pts[0], pts[1]), half, capSegments);
    // The direction runs from the end back into the line, so this cap also faces outwards.
    roundCap(e, pts[last], dir(pts[last], pts[last - 1]), half, capSegments);
    // One strip with mitred joins; a join too sharp to mitre starts a new strip.
    Point n0 = normal(pts[0], pts[1]);
    // l and r are the two corners where the strip stands so far; each segment adds a quad from
    // them to its own end corners.
    Point l = {pts[0].x + n0.x * half, pts[0].y + n0.y * half};
    Point r = {pts[0].x - n0.x * half, pts[0].y - n0.y * half};
    for (size_t i = 1; i < pts.size(); ++i) {
        Point n1 = normal(pts[i - 1], pts[i]);
        Point nl, nr;
        bool last = i + 1 == pts.size();
        bool broken = false;
        if (last) {
            nl = {pts[i].x + n1.x * half, pts[i].y + n1.y * half};
            nr = {pts[i].x - n1.x * half, pts[i].y - n1.y * half};
        } else {
            Point n2 = normal(pts[i], pts[i + 1]);
            Point mid{n1.x + n2.x, n1.y + n2.y};
            double len = std::hypot(mid.x, mid.y);
            // The cosine of half the turn. A right-angle turn gives 0.707, so the mitred corner
            // lies 1.41 times half away. Below 0.35, a turn of roughly 139 degrees or more, it
            // would reach beyond 2.8 times half. A line doubling straight back has almost no mid,
            // and the 0 sends it to the broken branch before anything divides by len.
            double dot = len > 1e-9 ? (mid.x * n1.x + mid.y * n1.y) / len : 0;
            if (dot < 0.35) {
                broken = true;
                nl = {pts[i].x + n1.x * half, pts[i].y + n1.y * half};
                nr = {pts[i].x - n1.x * half, pts[i].y - n1.y * half};
            } else {
                // Dividing by len makes mid a unit vector, and dividing by dot stretches it to
                // where the offset edges cross.
                double k = half / dot / len;
                nl = {pts[i].x + mid.x * k, pts[i].y + mid.y * k};
                nr = {pts[i].x - mid.x * k, pts[i].y - mid.y * k};
            }
            if (broken) {
                e.quad(l, nl, nr, r);
                // The next segment starts at the same point but square to its own direction, so l
                // and r must be replaced before going on.
                l = {pts[i].x + n2.x * half, pts[i].y + n2.y * half};
                r = {pts[i].x - n2.x * half, pts[i].y - n2.y * half};
                continue;
            }
        }
        e.quad(l, nl, nr, r);
        l = nl;
        r = nr;
    }
}

// Declared ahead because both add overloads call it before its definition further down.
template <class Map>
void addFigure(std::vector<SDL_Vertex>& out, const Primitive& p, const Map& map, double scale, double alpha,
               const runtime::ColorTransform& ct);

}  // namespace

// Compares the lengths that a unit step in x and one in y have after the transform; a scale of 2
// by 3 gives 3.
double Tessellator::maxScale(const Matrix& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

// The quotient rule applied to u / w and v / w gives the four slopes. The depth at the point must
// not be zero.
Matrix Tessellator::localAffine(const Projective& h, Point at) {
    double u = h.a * at.x + h.c * at.y + h.tx, v = h.b * at.x + h.d * at.y + h.ty, w = h.depth(at);
    double w2 = w * w;
    Matrix j{(h.a * w - u * h.p) / w2, (h.b * w - v * h.p) / w2, (h.c * w - u * h.q) / w2, (h.d * w - v * h.q) / w2,
             0, 0};
    Point there = h.apply(at), lin = j.apply(at);
    // The shift makes the affine map agree exactly with h at the point itself.
    j.tx = there.x - lin.x;
    j.ty = there.y - lin.y;
    return j;
}

// Samples the corners of the clipped area: depth changes linearly, so the point nearest the eye is
// one of them. The result is 0 when nothing is left, which addFigure accepts.
double Tessellator::maxScale(const Projective& h, const runtime::Rect& area) {
    double most = 0;
    for (Point c : runtime::clipToDepth(area, h.p, h.q, h.s, Projective::kNear))
        most = std::max(most, maxScale(localAffine(h, c)));
    return most;
}

// Walks the edges, keeping each point at or beyond the near depth and adding one where an edge
// crosses it. Depths of 3 and -1 relative to that limit cross at t = 3 / 4. The signs differ
// there, so da - db cannot be zero. A polygon wholly behind gives an empty result.
std::vector<Point> Tessellator::clipToFront(const Projective& h, const std::vector<Point>& polygon) {
    std::vector<Point> out;
    size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        Point a = polygon[i], b = polygon[(i + 1) % n];
        double da = h.depth(a) - Projective::kNear, db = h.depth(b) - Projective::kNear;
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) {
            double t = da / (da - db);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return out;
}

SDL_Color Tessellator::color(uint32_t rgb, double alpha, const runtime::ColorTransform& ct) {
    double a = std::clamp(alpha, 0.0, 1.0) * 255;
    // Adding 0.5 rounds to the nearest step, so alpha 0.5 becomes 128. The top byte of rgb is
    // masked off to make room for it.
    uint32_t argb = (uint32_t(a + 0.5) << 24) | (rgb & 0xffffff);
    if (!ct.isIdentity()) argb = ct.apply(argb);
    return SDL_Color{Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24)};
}

// Clips ears: it repeatedly cuts off a convex corner whose triangle holds no other remaining
// corner. The indices returned refer to pts, three to a triangle.
std::vector<int> Tessellator::triangulate(const std::vector<Point>& pts) {
    std::vector<int> out;
    int n = int(pts.size());
    if (n < 3) return out;
    double area = 0;
    // Twice the signed area. Its sign picks the index order in which convex corners have a
    // positive cross, as the ear test needs. The square (0,0) (1,0) (1,1) (0,1) sums to 2 and
    // keeps its order.
    for (int i = 0, j = n - 1; i < n; j = i++) area += pts[j].x * pts[i].y - pts[i].x * pts[j].y;
    std::vector<int> idx(n);
    for (int i = 0; i < n; ++i) idx[i] = area >= 0 ? i : n - 1 - i;  // counter-clockwise (y down: clockwise on screen)
    int guard = 0;
    while (idx.size() > 3 && guard < 4 * n * n) {
        bool clipped = false;
        int m = int(idx.size());
        for (int i = 0; i < m; ++i) {
            int a = idx[(i + m - 1) % m], b = idx[i], c = idx[(i + 1) % m];
            ++guard;
            if (cross(pts[a], pts[b], pts[c]) <= 0) continue;  // reflex or flat
            bool empty = true;
            for (int k : idx)
                if (k != a && k != b && k != c && inTriangle(pts[k], pts[a], pts[b], pts[c])) { empty = false; break; }
            if (!empty) continue;
            out.insert(out.end(), {a, b, c});
            // The corner list has changed, so m and i no longer fit it and the search starts
            // again.
            idx.erase(idx.begin() + i);
            clipped = true;
            break;
        }
        if (!clipped) {
            // a crossed or degenerate outline: fan the rest so something shows
            for (size_t i = 1; i + 1 < idx.size(); ++i) out.insert(out.end(), {idx[0], idx[i], idx[i + 1]});
            return out;
        }
    }
    if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
    return out;
}

void Tessellator::add(std::vector<SDL_Vertex>& out, const Primitive& p, const Matrix& m, double alpha,
                      const runtime::ColorTransform& ct) {
    addFigure(out, p, FlatMap{m}, maxScale(m), alpha, ct);
}

void Tessellator::add(std::vector<SDL_Vertex>& out, const Primitive& p, const Projective& h, double alpha,
                      const runtime::ColorTransform& ct) {
    Rect area = p.bounds();
    // A width of -10 at x = 30 becomes a width of 10 at x = 20: the same area with its corner at
    // the smaller coordinates.
    if (area.width < 0) { area.x += area.width; area.width = -area.width; }
    if (area.height < 0) { area.y += area.height; area.height = -area.height; }
    addFigure(out, p, DeepMap{h}, maxScale(h, area), alpha, ct);
}

namespace {

template <class Map>
void addFigure(std::vector<SDL_Vertex>& out, const Primitive& p, const Map& map, double scale, double alpha,
               const runtime::ColorTransform& ct) {
    double a = std::clamp(p.alpha, 0.0, 1.0) * alpha;
    // A figure with no alpha can still show when the transform adds some, so only a non-positive
    // offset allows leaving early.
    if (a <= 0 && ct.alphaOffset <= 0) return;
    Emitter<Map> e{out, map, Tessellator::color(p.color, a, ct)};
    if (e.c.a == 0) return;
    const auto& v = p.v;
    switch (p.kind) {
    case Primitive::Kind::Rect:
        if (v.size() >= 4) e.rect(v[0], v[1], v[2], v[3]);
        break;
    case Primitive::Kind::Frame: {
        if (v.size() < 5) break;
        double x = v[0], y = v[1], w = v[2], h = v[3];
        // Limited to half of each side so that opposite bars cannot cross.
        double t = std::min({v[4], w / 2, h / 2});
        if (t <= 0) break;
        // The upright bars fit between the top and bottom ones without overlap; a translucent
        // colour would otherwise blend twice at the corners.
        e.rect(x, y, w, t);
        e.rect(x, y + h - t, w, t);
        e.rect(x, y + t, t, h - 2 * t);
        e.rect(x + w - t, y + t, t, h - 2 * t);
        break;
    }
    case Primitive::Kind::RoundRect: {
        if (v.size() < 4 || v[2] <= 0 || v[3] <= 0) break;
        double x = v[0], y = v[1], w = v[2], h = v[3];
        double r = std::min({v.size() > 4 ? v[4] : 0.0, w / 2, h / 2});
        if (r <= 0) { e.rect(x, y, w, h); break; }
        int quarter = std::max(3, segmentsFor(r * scale) / 4);
        std::vector<Point> rim;
        const Point corners[4] = {{x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}, {x + w - r, y + r}};
        // The corners are listed in the order the angle sweeps with y down: bottom right, bottom
        // left, top left, top right. Each arc includes both its ends, and the fan joins one arc's
        // end to the next one's start as the straight sides.
        for (int q = 0; q < 4; ++q)
            for (int i = 0; i <= quarter; ++i) {
                double t = M_PI / 2 * (q + double(i) / quarter);
                rim.push_back({corners[q].x + r * std::cos(t), corners[q].y + r * std::sin(t)});
            }
        e.fan({x + w / 2, y + h / 2}, rim);
        break;
    }
    case Primitive::Kind::Ellipse: {
        if (v.size() < 4 || v[2] <= 0 || v[3] <= 0) break;
        int n = segmentsFor(std::max(v[2], v[3]) * scale);
        e.fan({v[0], v[1]}, ellipsePoints(v[0], v[1], v[2], v[3], n));
        break;
    }
    case Primitive::Kind::Ring: {
        if (v.size() < 4 || v[2] <= 0 || v[3] > v[2]) break;
        int n = segmentsFor(v[2] * scale);
        auto outer = ellipsePoints(v[0], v[1], v[2], v[2], n);
        // No inner radius means a full disc. An inner radius larger than the outer has already
        // been turned away.
        if (v[3] <= 0) { e.fan({v[0], v[1]}, outer); break; }
        auto inner = ellipsePoints(v[0], v[1], v[3], v[3], n);
        for (int i = 0; i < n; ++i) {
            int j = (i + 1) % n;
            e.quad(outer[i], outer[j], inner[j], inner[i]);
        }
        break;
    }
    case Primitive::Kind::Polygon: {
        std::vector<Point> pts;
        for (size_t i = 0; i + 1 < v.size(); i += 2) {
            Point q{v[i], v[i + 1]};
            // A twin of a corner has its own index, so inTriangle would find it inside the ear and
            // block it. The closing point is removed below for the same reason.
            if (pts.empty() || !(q == pts.back())) pts.push_back(q);
        }
        if (pts.size() > 1 && pts.front() == pts.back()) pts.pop_back();
        auto tris = Tessellator::triangulate(pts);
        for (size_t i = 0; i + 2 < tris.size(); i += 3) e.tri(pts[tris[i]], pts[tris[i + 1]], pts[tris[i + 2]]);
        break;
    }
    case Primitive::Kind::Line: {
        // never thinner than a pixel on screen
        double half = std::max(p.lineWidth, scale > 0 ? 1.0 / scale : 1.0) / 2;
        // A half disc takes half the segments of a circle. Width 0.2 at scale 2 is raised to 0.5
        // local units, so half is 0.25, the radius is half a pixel and each cap gets 6.
        polyline(e, v, half, std::max(4, segmentsFor(half * scale) / 2));
        break;
    }
    }
}

}  // namespace

}  // namespace backend
