// Frame time of a 500-object scene through the back end's renderer (SDL's
// software renderer, 1280 x 720, no GPU) next to bare SDL calls drawing the
// same primitives.
#include "scene.h"

int main() {
    using backend::SdlRenderer;
    bench::Screen screen;
    auto stage = std::make_shared<runtime::Stage>();
    stage->setViewport(1280, 720);
    auto scene = bench::buildScene(500);
    stage->addChild(scene.root);
    SdlRenderer full(screen.sdl, true, SdlRenderer::Mode::FullRedraw);
    SdlRenderer inc(screen.sdl, true);
    bench::Bare bare(screen.sdl, scene);
    auto move = [&](int f) { bench::moveAll(scene, f); };
    auto ms = bench::compareMsPerFrame(7, 40, move, {[&] { bare.draw(stage->viewMatrix()); },
                                                     [&] { full.render(*stage); },
                                                     [&] { inc.render(*stage); }});
    std::printf("500 objects, everything moving, 1280x720, SDL software renderer (medians of 7 interleaved rounds)\n");
    std::printf("  bare SDL calls            %7.3f ms/frame\n", ms[0]);
    std::printf("  renderer, full redraw     %7.3f ms/frame  %.2fx bare\n", ms[1], ms[1] / ms[0]);
    std::printf("  renderer, as shipped      %7.3f ms/frame  %.2fx bare\n", ms[2], ms[2] / ms[0]);
    return 0;
}
