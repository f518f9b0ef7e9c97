// What a frame costs on a machine without a GPU (SDL's software renderer,
// 1280 x 720), for a 300-object placeholder scene:
//  - the CPU share of one core over ten seconds of the real 60 Hz loop with
//    nothing moving (goal: at most 3 %),
//  - the frame time with one small animation running and with everything moving,
// each next to a full redraw of the same scene and to bare SDL drawing the same
// primitives.
#include <cstdlib>
#include <functional>
#include <thread>

#include "scene.h"

#include "backend/FrameClock.h"
#include "backend/Headless.h"

namespace {

// The window's frame loop without the window: ticks at 60 a second, draws, sleeps.
double cpuShare(backend::Headless& h, double seconds, const std::function<void()>& draw) {
    backend::FrameClock clock;
    double w0 = bench::wallSeconds(), c0 = bench::cpuSeconds();
    while (bench::wallSeconds() - w0 < seconds) {
        int n = clock.due();
        for (int i = 0; i < n; ++i) h.rt().tick();
        if (n > 0) draw();
        std::this_thread::sleep_for(std::chrono::duration<double>(clock.secondsToNext()));
    }
    return (bench::cpuSeconds() - c0) / (bench::wallSeconds() - w0);
}

}  // namespace

int main(int argc, char** argv) {
    using backend::SdlRenderer;
    double stillSeconds = argc > 1 ? std::atof(argv[1]) : 10;  // the measure asked for
    double otherSeconds = std::min(stillSeconds, 3.0);          // the comparisons
    backend::HeadlessOptions o;
    o.loadArt = false;
    backend::Headless h(o);
    auto& stage = h.stage();
    auto scene = bench::buildScene(300);
    stage.addChild(scene.root);

    SdlRenderer& inc = h.renderer();  // the renderer as shipped
    bench::Screen other;
    SdlRenderer full(other.sdl, true, SdlRenderer::Mode::FullRedraw);
    bench::Bare bare(other.sdl, scene);
    auto drawInc = [&] { inc.render(stage); };
    auto drawFull = [&] { full.render(stage); };
    auto drawBare = [&] { bare.draw(stage.viewMatrix()); };

    inc.render(stage);
    double cpuInc = cpuShare(h, stillSeconds, drawInc);
    double cpuFull = cpuShare(h, otherSeconds, drawFull);
    double cpuBare = cpuShare(h, otherSeconds, drawBare);

    auto spin = [&](int) { scene.star->setRotation(scene.star->rotation() + 3); };
    auto all = [&](int f) { bench::moveAll(scene, f); };
    auto one = bench::compareMsPerFrame(7, 60, spin, {drawInc, drawFull, drawBare});
    auto every = bench::compareMsPerFrame(7, 60, all, {drawInc, drawFull, drawBare});
    double oneInc = one[0], oneFull = one[1], oneBare = one[2];
    double allInc = every[0], allFull = every[1], allBare = every[2];

    std::printf("300 objects, 1280x720, SDL software renderer (no GPU)\n");
    std::printf("nothing moving, CPU share of one core in the 60 Hz loop (%.0f s; comparisons %.0f s):\n",
                stillSeconds, otherSeconds);
    std::printf("  renderer %6.2f %%   full redraw %6.2f %%   bare SDL %6.2f %%   -> %.3fx full, %.3fx bare  (goal <= 3 %%)\n",
                cpuInc * 100, cpuFull * 100, cpuBare * 100, cpuInc / cpuFull, cpuInc / cpuBare);
    std::printf("one small animation (a turning star), ms per frame (medians of 7 interleaved rounds):\n");
    std::printf("  renderer %7.3f   full redraw %7.3f   bare SDL %7.3f   -> %.3fx full, %.3fx bare\n", oneInc,
                oneFull, oneBare, oneInc / oneFull, oneInc / oneBare);
    std::printf("everything moving, ms per frame (medians of 7 interleaved rounds):\n");
    std::printf("  renderer %7.3f   full redraw %7.3f   bare SDL %7.3f   -> %.3fx full, %.3fx bare\n", allInc,
                allFull, allBare, allInc / allFull, allInc / allBare);
    return 0;
}
