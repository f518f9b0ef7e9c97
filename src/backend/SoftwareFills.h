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
struct FillSpan {
    bool rect = false;
    int first = 0, count = 0;  // triangles: a run of vertices drawn as they stand
    SDL_FRect box{};           // rectangles: what SDL would fill
    SDL_Color color{};
};

class SoftwareFills {
public:
    // `tris`: a list of untextured triangles, three vertices each.
    static std::vector<FillSpan> split(const std::vector<SDL_Vertex>& tris);
    // Draws `tris` as split; the triangles blend unless `opaque`. Leaves the
    // renderer blending.
    static void draw(SDL_Renderer* r, const std::vector<SDL_Vertex>& tris, const std::vector<FillSpan>& spans,
                     bool opaque);
};

}  // namespace backend
