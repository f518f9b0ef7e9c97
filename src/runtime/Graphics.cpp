/*
 * Records drawing calls as a list of figures, and answers from that list which points they cover
 * and how large they are. Filled figures take the style set by beginFill and are dropped outside a
 * fill; successive lineTo calls grow one polyline until something interrupts it. Each figure keeps
 * its own copy of the style, so a later style change leaves it as it was. Changes to the list mark
 * the owner dirty.
 */
#include "runtime/Graphics.h"

#include <cmath>

#include "runtime/DisplayObject.h"

namespace runtime {

namespace {

// Counts the edges crossed by a ray running right from the point; an odd count means inside. The
// polygon closes itself, as j starts at the last corner. Comparing yi > py with yj > py counts a
// shared corner once and skips level edges, which would divide by zero.
bool inPolygon(const std::vector<double>& v, double px, double py) {
    bool in = false;
    size_t n = v.size() / 2;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        double xi = v[2 * i], yi = v[2 * i + 1], xj = v[2 * j], yj = v[2 * j + 1];
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

double segmentDistance(double px, double py, double x0, double y0, double x1, double y1) {
    double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    // A segment of no length counts as a point. For (5, 3) and the segment (0, 0) to (4, 0), t =
    // 20 / 16 = 1.25 is clamped to 1, so the distance is measured to the end (4, 0).
    double t = len2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    double qx = x0 + t * dx - px, qy = y0 + t * dy - py;
    return std::sqrt(qx * qx + qy * qy);
}

bool inRoundRect(const std::vector<double>& v, double px, double py) {
    double x = v[0], y = v[1], w = v[2], h = v[3];
    // Half the shorter side is the limit, which also keeps the clamp ranges below in order.
    // Without a fifth number the corners are square.
    double r = std::min({v.size() > 4 ? v[4] : 0.0, w / 2, h / 2});
    if (px < x || px >= x + w || py < y || py >= y + h) return false;
    // Nearest point of the box shrunk by r. For a 10 by 10 box at the origin with r = 2, the point
    // (0.5, 0.5) is measured from (2, 2): 4.5 > 4, so it lies outside the rounded corner.
    double cx = std::clamp(px, x + r, x + w - r), cy = std::clamp(py, y + r, y + h - r);
    double dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= r * r + 1e-9;
}

// A box given with a negative width or height runs left or up from its corner.
Primitive normalised(Primitive p) {
    bool box = p.kind == Primitive::Kind::Rect || p.kind == Primitive::Kind::RoundRect ||
               p.kind == Primitive::Kind::Frame;
    if (box && p.v.size() >= 4) {
        // x = 10 with width -4 becomes x = 6 with width 4.
        if (p.v[2] < 0) { p.v[0] += p.v[2]; p.v[2] = -p.v[2]; }
        if (p.v[3] < 0) { p.v[1] += p.v[3]; p.v[3] = -p.v[3]; }
    }
    return p;
}

// Fewer numbers than a figure needs: it draws and holds nothing.
bool complete(const Primitive& p) {
    using K = Primitive::Kind;
    size_t need = p.kind == K::Frame ? 5 : p.kind == K::Polygon ? 6 : 4;
    if (p.kind == K::Line && p.v.size() >= 2) return true;
    return p.v.size() >= need;
}

}  // namespace

bool Primitive::contains(double px, double py) const {
    if (!complete(*this)) return false;
    switch (kind) {
    case Kind::Rect:
        return px >= v[0] && px < v[0] + v[2] && py >= v[1] && py < v[1] + v[3];
    case Kind::RoundRect:
        return inRoundRect(v, px, py);
    case Kind::Ellipse: {
        if (v[2] <= 0 || v[3] <= 0) return false;
        double dx = (px - v[0]) / v[2], dy = (py - v[1]) / v[3];
        return dx * dx + dy * dy <= 1;
    }
    case Kind::Ring: {
        double dx = px - v[0], dy = py - v[1], d2 = dx * dx + dy * dy;
        return d2 <= v[2] * v[2] && d2 >= v[3] * v[3];
    }
    case Kind::Frame: {
        double t = v[4];
        bool outer = px >= v[0] && px < v[0] + v[2] && py >= v[1] && py < v[1] + v[3];
        // Once t reaches half the width or height no point passes this test, and the frame is
        // solid.
        bool inner = px >= v[0] + t && px < v[0] + v[2] - t && py >= v[1] + t && py < v[1] + v[3] - t;
        return outer && !inner;
    }
    case Kind::Polygon:
        return v.size() >= 6 && inPolygon(v, px, py);
    case Kind::Line: {
        double half = std::max(lineWidth, 1.0) / 2;
        for (size_t i = 0; i + 3 < v.size(); i += 2)
            if (segmentDistance(px, py, v[i], v[i + 1], v[i + 2], v[i + 3]) <= half) return true;
        return false;
    }
    }
    return false;
}

Rect Primitive::bounds() const {
    if (!complete(*this)) return {};
    switch (kind) {
    case Kind::Rect:
    case Kind::RoundRect:
    case Kind::Frame:
        return {v[0], v[1], v[2], v[3]};
    case Kind::Ellipse:
        return {v[0] - v[2], v[1] - v[3], 2 * v[2], 2 * v[3]};
    case Kind::Ring:
        return {v[0] - v[2], v[1] - v[2], 2 * v[2], 2 * v[2]};
    case Kind::Polygon:
    case Kind::Line: {
        if (v.size() < 2) return {};
        double l = v[0], t = v[1], r = v[0], b = v[1];
        for (size_t i = 0; i + 1 < v.size(); i += 2) {
            l = std::min(l, v[i]); r = std::max(r, v[i]);
            t = std::min(t, v[i + 1]); b = std::max(b, v[i + 1]);
        }
        // Half the stroke lies on each side. The padding also gives a level line some height, as
        // Rect::united() skips an empty box: (0, 0) to (10, 0) at width 2 gives x -1, y -1, width
        // 12, height 2.
        double pad = kind == Kind::Line ? lineWidth / 2 : 0;
        return {l - pad, t - pad, r - l + 2 * pad, b - t + 2 * pad};
    }
    }
    return {};
}

void Graphics::changed() {
    if (owner_) owner_->markDirty();
}

// The pen position and the colours stay; only the fill and line switches go off.
void Graphics::clear() {
    prims_.clear();
    filling_ = stroking_ = false;
    openLine_ = -1;
    changed();
}

void Graphics::beginFill(uint32_t rgb, double alpha) {
    filling_ = true;
    fillColor_ = rgb;
    fillAlpha_ = alpha;
}

void Graphics::endFill() { filling_ = false; }

// Width 0 still draws, as width 1; a negative width turns lines off. The open polyline ends here
// because a Line has a single style: the next lineTo starts a new one at the pen.
void Graphics::lineStyle(double width, uint32_t rgb, double alpha) {
    stroking_ = width > 0 || width == 0;
    lineWidth_ = width <= 0 ? 1 : width;
    lineColor_ = rgb;
    lineAlpha_ = alpha;
    openLine_ = -1;
}

void Graphics::moveTo(double x, double y) {
    pen_ = {x, y};
    openLine_ = -1;
}

void Graphics::lineTo(double x, double y) {
    if (stroking_) {
        // moveTo(0, 0), lineTo(5, 0), lineTo(5, 5) leave one Line holding 0 0 5 0 5 5. An index is
        // kept, not a pointer, as push_back may move the figures.
        if (openLine_ < 0) {
            Primitive p;
            p.kind = Primitive::Kind::Line;
            p.v = {pen_.x, pen_.y};
            p.color = lineColor_;
            p.alpha = lineAlpha_;
            p.lineWidth = lineWidth_;
            prims_.push_back(p);
            openLine_ = static_cast<int>(prims_.size()) - 1;
        }
        prims_[openLine_].v.push_back(x);
        prims_[openLine_].v.push_back(y);
        changed();
    }
    pen_ = {x, y};
}

void Graphics::addFill(Primitive p) {
    if (!filling_) return;
    p.color = fillColor_;
    p.alpha = fillAlpha_;
    // Ends the polyline, so that a line continued after this figure is also listed after it.
    openLine_ = -1;
    prims_.push_back(normalised(std::move(p)));
    changed();
}

void Graphics::drawRect(double x, double y, double w, double h) {
    addFill({Primitive::Kind::Rect, {x, y, w, h}});
}
void Graphics::drawRoundRect(double x, double y, double w, double h, double radius) {
    addFill({Primitive::Kind::RoundRect, {x, y, w, h, radius}});
}
void Graphics::drawCircle(double cx, double cy, double r) {
    addFill({Primitive::Kind::Ellipse, {cx, cy, r, r}});
}
void Graphics::drawEllipse(double cx, double cy, double rx, double ry) {
    addFill({Primitive::Kind::Ellipse, {cx, cy, rx, ry}});
}
void Graphics::drawRing(double cx, double cy, double outer, double inner) {
    addFill({Primitive::Kind::Ring, {cx, cy, outer, inner}});
}
void Graphics::drawFrame(double x, double y, double w, double h, double thickness) {
    addFill({Primitive::Kind::Frame, {x, y, w, h, thickness}});
}
void Graphics::drawPolygon(const std::vector<double>& xy) {
    addFill({Primitive::Kind::Polygon, xy});
}

void Graphics::add(const Primitive& p) {
    prims_.push_back(normalised(p));
    openLine_ = -1;
    changed();
}

// A figure with alpha 0 still takes hits; a negative alpha lets them through.
bool Graphics::contains(double px, double py) const {
    for (auto& p : prims_)
        if (p.alpha >= 0 && p.contains(px, py)) return true;
    return false;
}

Rect Graphics::bounds() const {
    Rect r;
    for (auto& p : prims_) r = r.united(p.bounds());
    return r;
}

}  // namespace runtime
