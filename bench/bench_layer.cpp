// The platform layer as a whole, headless: a frame (tick, then drawing to the
// off-screen software screen) of 500 placeholder objects made from art data,
// and the cost of a 1,000-frame headless run.
#include "scene.h"

#include "backend/Headless.h"
#include "runtime/Library.h"
#include "runtime/Tween.h"

namespace {

// The names must agree with the kinds array in main, which creates objects by them. The four
// differ in how they are described: a plain size, shapes, button frames and a sprite.
const char* kArt = R"({"symbols": {
  "bench.Crate":  {"kind": "clip", "size": [44, 28], "origin": "center", "color": "#8a6a3a", "label": "crate"},
  "bench.Lamp":   {"kind": "clip", "shape": [{"circle": [0, 0, 16], "color": "#e0c060"}, {"rect": [-3, 16, 6, 14]}], "color": "#606060"},
  "bench.Switch": {"kind": "button", "frames": [{"color": "#40a040", "label": "on"}, {"color": "#a04040", "label": "off"}], "size": [40, 24], "origin": "center"},
  "bench.Panel":  {"kind": "sprite", "shape": [{"roundrect": [-24, -16, 48, 32, 8]}, {"frame": [-24, -16, 48, 32, 3], "color": "#202020"}], "color": "#5a7a9a"}
}})";

}  // namespace

int main() {
    backend::HeadlessOptions o;
    o.loadArt = false;
    backend::Headless h(o);
    auto& lib = runtime::Library::get();
    lib.loadJson(nlohmann::json::parse(kArt), "bench");
    const char* kinds[] = {"bench.Crate", "bench.Lamp", "bench.Switch", "bench.Panel"};
    auto room = std::make_shared<runtime::Container>();
    room->graphics().beginFill(0x26384a);
    room->graphics().drawRect(-160, 0, 1280, 720);
    h.stage().addChild(room);
    std::vector<runtime::Ptr<runtime::DisplayObject>> objs;
    for (int i = 0; i < 500; ++i) {
        auto obj = lib.create(kinds[i % 4]);
        obj->setPosition(20 + (i % 25) * 37.5, 20 + (i / 25) * 34);
        if (i % 6 == 0) obj->setRotation(i % 45);
        room->addChild(obj);
        objs.push_back(obj);
    }
    auto& r = h.renderer();
    auto frame = [&](int) {
        h.frames(1);
        r.render(h.stage());
    };
    // Must be measured before the first keepMoving call, after which the scene no longer rests.
    double still = bench::msPerFrame(300, frame);
    // 50 objects always on the move
    std::function<void(int)> keepMoving = [&](int i) {
        runtime::TweenOptions t;
        // The end of one tween starts the next, so the object keeps moving. The callback holds
        // keepMoving by reference, which must therefore live as long as frames are run.
        t.onComplete = [&, i] { keepMoving(i); };
        // Takes every tenth object, up to number 490. The target changes with the frame: at frame
        // 300, i = 2 gives 20 + 2206 % 900 = 426.
        runtime::Tween::to(objs[i * 10].get(), 0.5, {{"x", 20 + (h.rt().frame() * 7 + i * 53) % 900}}, t);
    };
    for (int i = 0; i < 50; ++i) keepMoving(i);
    double busy = bench::msPerFrame(300, frame);

    double t0 = bench::wallSeconds();
    // The tweens are still running here and in the drawn loop below, so the two runs differ mainly
    // by the drawing.
    h.frames(1000);
    double run = (bench::wallSeconds() - t0) * 1000;
    t0 = bench::wallSeconds();
    for (int i = 0; i < 1000; ++i) frame(i);
    double runDrawn = (bench::wallSeconds() - t0) * 1000;

    std::printf("500 placeholder objects from art data, headless, 1280x720 software screen\n");
    std::printf("  frame, nothing moving           %8.3f ms\n", still);
    std::printf("  frame, 50 objects tweening      %8.3f ms\n", busy);
    std::printf("  1,000-frame headless run        %8.1f ms (ticks only, 50 tweens)\n", run);
    std::printf("  1,000 frames, drawn every frame %8.1f ms\n", runDrawn);
    return 0;
}
