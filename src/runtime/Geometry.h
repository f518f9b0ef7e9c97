#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

namespace runtime {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(double px, double py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    bool operator==(const Rect&) const = default;
};

// 2D affine transform: [a c tx; b d ty], points map as (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotationDeg(double deg) {
        double r = deg * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // this applied after `first`: result(p) = this(first(p))
    Matrix after(const Matrix& first) const {
        return {a * first.a + c * first.b,       b * first.a + d * first.b,
                a * first.c + c * first.d,       b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    double determinant() const { return a * d - b * c; }
    Matrix inverted() const {
        double det = determinant();
        if (det == 0) return {0, 0, 0, 0, -tx, -ty};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    Rect applyBounds(const Rect& r) const {
        Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                      apply({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x); t = std::min(t, q.y);
            rr = std::max(rr, q.x); bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    bool operator==(const Matrix&) const = default;
};

// 3D affine transform, x right, y down, z away from the viewer: a point maps to
// m * (x, y, z, 1).
struct Matrix3D {
    double m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    // A flat transform, z left as it is.
    static Matrix3D from(const Matrix& f) {
        Matrix3D r;
        r.m[0][0] = f.a; r.m[0][1] = f.c; r.m[0][3] = f.tx;
        r.m[1][0] = f.b; r.m[1][1] = f.d; r.m[1][3] = f.ty;
        return r;
    }
    // this applied after `first`
    Matrix3D after(const Matrix3D& first) const {
        Matrix3D r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j) {
                double v = j == 3 ? m[i][3] : 0;
                for (int k = 0; k < 3; ++k) v += m[i][k] * first.m[k][j];
                r.m[i][j] = v;
            }
        return r;
    }
    bool operator==(const Matrix3D&) const = default;
};

// A projective map of the plane: (x, y) goes to ((a x + c y + tx) / w,
// (b x + d y + ty) / w) with w = p x + q y + s, the point's depth factor. A
// flat plane turned in 3D and seen in perspective maps this way; with p = q = 0
// and s = 1 it is the affine Matrix of the same letters.
struct Projective {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, p = 0, q = 0, s = 1;

    // Points whose depth factor is below this are too near the eye, or behind
    // it: they are neither drawn nor hit.
    static constexpr double kNear = 0.1;

    static Projective from(const Matrix& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty, 0, 0, 1}; }
    bool affine() const { return p == 0 && q == 0; }
    // The same map as a Matrix, when it is affine and in front of the eye.
    Matrix toMatrix() const { return {a / s, b / s, c / s, d / s, tx / s, ty / s}; }
    double depth(Point pt) const { return p * pt.x + q * pt.y + s; }
    bool inFront(Point pt) const { return depth(pt) >= kNear; }
    Point apply(Point pt) const {
        double w = depth(pt);
        return {(a * pt.x + c * pt.y + tx) / w, (b * pt.x + d * pt.y + ty) / w};
    }
    // this applied after `first`
    Projective after(const Projective& f) const {
        return {a * f.a + c * f.b + tx * f.p,  b * f.a + d * f.b + ty * f.p,
                a * f.c + c * f.d + tx * f.q,  b * f.c + d * f.d + ty * f.q,
                a * f.tx + c * f.ty + tx * f.s, b * f.tx + d * f.ty + ty * f.s,
                p * f.a + q * f.b + s * f.p,   p * f.c + q * f.d + s * f.q,
                p * f.tx + q * f.ty + s * f.s};
    }
    double determinant() const { return a * (d * s - ty * q) - c * (b * s - ty * p) + tx * (b * q - d * p); }
    // Maps every point to the origin when the map has no inverse (a plane seen edge on).
    Projective inverted() const {
        double det = determinant();
        if (det == 0 || !std::isfinite(det)) return {0, 0, 0, 0, 0, 0, 0, 0, 1};
        return {(d * s - ty * q) / det,  -(b * s - ty * p) / det, -(c * s - tx * q) / det,
                (a * s - tx * p) / det,  (c * ty - tx * d) / det, -(a * ty - tx * b) / det,
                (b * q - d * p) / det,   -(a * q - c * p) / det,  (a * d - c * b) / det};
    }
    // The box around the part of `r` in front of the eye (empty when none is).
    Rect applyBounds(const Rect& r) const;
    bool operator==(const Projective&) const = default;
};

// How objects turned in 3D are seen: an eye on the z axis through the
// projection centre, the focal length in front of the plane z = 0, with the
// field of view spanning the stage's width on that plane.
struct PerspectiveProjection {
    double fieldOfView = 55;  // degrees
    Point projectionCenter{480, 360};

    // For a stage `width` wide; a field of view outside (0, 180) counts as the nearest sane one.
    double focalLength(double width) const {
        double fov = std::isfinite(fieldOfView) ? std::clamp(fieldOfView, 1.0, 179.0) : 55.0;
        return width / 2 / std::tan(fov * M_PI / 360.0);
    }
    // The plane z = 0 of the space `m` maps from, as the eye sees it on the projection plane.
    Projective project(const Matrix3D& m, double width) const {
        double f = focalLength(width), cx = projectionCenter.x, cy = projectionCenter.y;
        const auto& r = m.m;
        return {r[0][0] + cx * r[2][0] / f, r[1][0] + cy * r[2][0] / f, r[0][1] + cx * r[2][1] / f,
                r[1][1] + cy * r[2][1] / f, r[0][3] + cx * r[2][3] / f, r[1][3] + cy * r[2][3] / f,
                r[2][0] / f,               r[2][1] / f,               1 + r[2][3] / f};
    }
    bool operator==(const PerspectiveProjection&) const = default;
};

// The outline of `r` cut to the part where `depth` (an affine function of the
// point, p x + q y + s) is at least `least`: a convex polygon of 0 to 5 corners.
std::vector<Point> clipToDepth(const Rect& r, double p, double q, double s, double least);

}  // namespace runtime
