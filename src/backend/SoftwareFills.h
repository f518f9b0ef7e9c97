#pragma once
#include <vector>

#include <SDL.h>

namespace backend {

// SDL's software renderer reads a list of flat-coloured triangles two at a
// time: a pair that makes an upright rectangle it fills as a rectangle, always
// blended, and the rest it draws as triangles. Blending an opaque rectangle
// costs many times a plain fill of the same pixels, so the renderer makes that
// reading itself, once per drawing, and fills the opaque rectangles without
// blending. Which pairs count depends on the triangles before them, so the
// reading follows SDL's step for step; the pixels are the same either way.
// Opaque triangles drawn without blending go the same way: SDL tests every
// pixel of each triangle's bounding box, which for the fans of round figures
// is many times their area, so the rows of pixels it would set are worked
// out once and filled as rectangles.
struct FillSpan {
    bool rect = false;
    int first = 0, count = 0;  // triangles: a run of vertices drawn as they stand
    SDL_FRect box{};           // rectangles: what SDL would fill
    SDL_Color color{};
    // triangles drawn without blending: the same pixels as rectangles, colour by colour
    std::vector<std::pair<SDL_Color, std::vector<SDL_Rect>>> rows;
    bool hasRows = false;
};

class SoftwareFills {
public:
    // `tris`: a list of untextured triangles, three vertices each; `opaque`:
    // they are drawn without blending.
    static std::vector<FillSpan> split(const std::vector<SDL_Vertex>& tris, bool opaque);
    // The pixels SDL's software renderer sets for one triangle (on a target
    // with no scale and no viewport offset), as rectangles of whole rows;
    // false when the triangle is too far out to be worked out here.
    static bool rowsOf(const SDL_Vertex* t, std::vector<SDL_Rect>& out);
    // Draws `tris` as split; the triangles blend unless `opaque`. Leaves the
    // renderer blending.
    static void draw(SDL_Renderer* r, const std::vector<SDL_Vertex>& tris, const std::vector<FillSpan>& spans,
                     bool opaque);
};

}  // namespace backend
