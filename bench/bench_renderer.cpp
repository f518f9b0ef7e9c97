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
    const int frames = 200;

    SdlRenderer full(screen.sdl, true, SdlRenderer::Mode::FullRedraw);
    double still = bench::msPerFrame(frames, [&](int) { full.render(*stage); });
    double fullMoving = bench::msPerFrame(frames, [&](int f) {
        bench::moveAll(scene, f);
        full.render(*stage);
    });
    SdlRenderer inc(screen.sdl, true);
    double incMoving = bench::msPerFrame(frames, [&](int f) {
        bench::moveAll(scene, f);
        inc.render(*stage);
    });
    bench::Bare bare(screen.sdl, scene);
    double bareMoving = bench::msPerFrame(frames, [&](int f) {
        bench::moveAll(scene, f);
        bare.draw(stage->viewMatrix());
    });
    std::printf("500 objects, 1280x720, software renderer, %d frames each\n", frames);
    std::printf("  bare SDL, everything moving         %7.3f ms/frame\n", bareMoving);
    std::printf("  renderer, full redraw, nothing moves%7.3f ms/frame  (%.2fx bare)\n", still, still / bareMoving);
    std::printf("  renderer, full redraw, all moving   %7.3f ms/frame  (%.2fx bare)\n", fullMoving, fullMoving / bareMoving);
    std::printf("  renderer, as shipped, all moving    %7.3f ms/frame  (%.2fx bare)\n", incMoving, incMoving / bareMoving);
    return 0;
}
