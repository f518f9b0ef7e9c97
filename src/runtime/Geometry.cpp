/*
 * Cuts a rectangle to the part far enough in front of the eye, and uses that cut to find the box
 * around a rectangle under a perspective map.
 */
#include "runtime/Geometry.h"

namespace runtime {

std::vector<Point> clipToDepth(const Rect& r, double p, double q, double s, double least) {
    const Point corners[4] = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
    std::vector<Point> out;
    for (int i = 0; i < 4; ++i) {
        Point a = corners[i], b = corners[(i + 1) % 4];
        double da = p * a.x + q * a.y + s - least, db = p * b.x + q * b.y + s - least;
        if (da >= 0) out.push_back(a);
        // The signs differ, so da - db is not zero. With depth 0.1 x, least 0.5 and an edge from x
        // = 0 to 10, da = -0.5 and db = 0.5 give t = 0.5, a corner at x = 5.
        if ((da >= 0) != (db >= 0)) {
            double t = da / (da - db);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return out;
}

Rect Projective::applyBounds(const Rect& r) const {
    if (affine() && s > 0) return toMatrix().applyBounds(r);
    // The cut comes before the division by depth: a depth near zero would throw corners far out,
    // and a negative one would mirror them.
    auto outline = clipToDepth(r, p, q, s, kNear);
    if (outline.empty()) return {};
    Point first = apply(outline[0]);
    double l = first.x, t = first.y, rr = first.x, bb = first.y;
    for (const Point& o : outline) {
        Point v = apply(o);
        l = std::min(l, v.x); t = std::min(t, v.y);
        rr = std::max(rr, v.x); bb = std::max(bb, v.y);
    }
    return {l, t, rr - l, bb - t};
}

}  // namespace runtime
