#pragma once
#include <cstdint>
#include <vector>

#include "runtime/Geometry.h"

namespace runtime {

class DisplayObject;

// One filled or stroked figure. Figures with holes (rings, frames) are their own
// kinds, so that drawing and hit testing agree on what is solid.
struct Primitive {
    enum class Kind { Rect, RoundRect, Ellipse, Ring, Frame, Polygon, Line };
    Kind kind = Kind::Rect;
    // Rect/Frame/RoundRect: x y w h [thickness|radius]; Ellipse: cx cy rx ry;
    // Ring: cx cy outer inner; Polygon: x0 y0 x1 y1 ...; Line: x0 y0 x1 y1 ... (a polyline)
    std::vector<double> v;
    uint32_t color = 0xffffff;  // RGB
    double alpha = 1;
    double lineWidth = 1;       // Line only

    bool contains(double px, double py) const;
    Rect bounds() const;
};

// Vector drawing of a display object: placeholder art and shapes drawn by code.
class Graphics {
public:
    explicit Graphics(DisplayObject* owner = nullptr) : owner_(owner) {}
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    void clear();
    void beginFill(uint32_t rgb, double alpha = 1);
    void endFill();
    void lineStyle(double width, uint32_t rgb = 0, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double radius);
    void drawCircle(double cx, double cy, double r);
    void drawEllipse(double cx, double cy, double rx, double ry);
    void drawRing(double cx, double cy, double outer, double inner);
    void drawFrame(double x, double y, double w, double h, double thickness);
    void drawPolygon(const std::vector<double>& xy);
    void add(const Primitive& p);

    const std::vector<Primitive>& primitives() const { return prims_; }
    bool empty() const { return prims_.empty(); }
    bool contains(double px, double py) const;
    Rect bounds() const;

private:
    void changed();
    void addFill(Primitive p);

    DisplayObject* owner_;
    std::vector<Primitive> prims_;
    bool filling_ = false;
    uint32_t fillColor_ = 0;
    double fillAlpha_ = 1;
    bool stroking_ = false;
    double lineWidth_ = 1;
    uint32_t lineColor_ = 0;
    double lineAlpha_ = 1;
    Point pen_;
    int openLine_ = -1;  // index of the polyline being extended by lineTo
};

}  // namespace runtime
