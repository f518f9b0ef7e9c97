#pragma once
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "runtime/ColorTransform.h"
#include "runtime/Geometry.h"
#include "runtime/Graphics.h"

namespace backend {

// Turns vector figures into triangles in pixel space for SDL_RenderGeometry.
class Tessellator {
public:
    // Appends the triangles of `p`, drawn through `m` (local to pixels) with the
    // object's alpha and colour transform already combined into `alpha` and `ct`.
    static void add(std::vector<SDL_Vertex>& out, const runtime::Primitive& p, const runtime::Matrix& m,
                    double alpha, const runtime::ColorTransform& ct);
    // Triangle indices of a simple polygon (either winding, concave allowed);
    // falls back to a fan when the outline crosses itself.
    static std::vector<int> triangulate(const std::vector<runtime::Point>& pts);
    // The colour a figure of `rgb` and `alpha` (0..1) shows through `ct`.
    static SDL_Color color(uint32_t rgb, double alpha, const runtime::ColorTransform& ct);
    // Pixels one local unit spans at most under `m`.
    static double maxScale(const runtime::Matrix& m);
    // The same for figures seen in perspective through `h`.
    static void add(std::vector<SDL_Vertex>& out, const runtime::Primitive& p, const runtime::Projective& h,
                    double alpha, const runtime::ColorTransform& ct);
    // Most pixels one local unit spans within the part of `area` in front of the eye.
    static double maxScale(const runtime::Projective& h, const runtime::Rect& area);
    // The affine map closest to `h` around the local point `at`.
    static runtime::Matrix localAffine(const runtime::Projective& h, runtime::Point at);
    // The part of a convex polygon (local points) in front of the eye.
    static std::vector<runtime::Point> clipToFront(const runtime::Projective& h,
                                                   const std::vector<runtime::Point>& polygon);
};

}  // namespace backend
