/*
 * Starts the program: main() reads the options, opens the video system, loads the art on a second
 * thread while the window is built, then puts the root object on the stage and runs the loop. The
 * root comes from the library when "quorvel.Main" is registered there, and from placeholderScene()
 * otherwise. The exit code is 0 after --help, 2 for bad options, 1 for a failed start or an
 * exception, and else what run() returns.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <string>

#include "backend/SdlApp.h"
#include "runtime/Library.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: quorvel [--frames N] [--screenshot FILE] [--software]\n"
                 "  --frames N         quit after N frames (60 a second)\n"
                 "  --screenshot FILE  write a PNG of the window when the game ends\n"
                 "  --software         draw in software even where there is a GPU\n");
}

// Shown when the game itself is not built in, so the window still shows that it works.
runtime::Ptr<runtime::DisplayObject> placeholderScene() {
    using namespace runtime;
    auto scene = std::make_shared<Container>();
    scene->graphics().beginFill(0x1d2b3a);
    scene->graphics().drawRect(0, 0, 960, 720);
    auto title = std::make_shared<TextField>();
    title->setBox(960, 80);
    title->setY(230);
    title->setFontSize(64);
    title->setBold(true);
    title->setAlign(TextAlign::Center);
    title->setTextColor(0xf2d16b);
    title->setText("Quorvel");
    scene->addChild(title);
    auto note = std::make_shared<TextField>();
    note->setBox(960, 40);
    note->setY(330);
    note->setFontSize(22);
    note->setAlign(TextAlign::Center);
    note->setTextColor(0xd0d8e0);
    note->setText("The window, drawing and sound work; the game is not built in.");
    scene->addChild(note);
    auto gem = std::make_shared<Container>();
    gem->graphics().beginFill(0x4fa3e0);
    // The diamond is drawn around the container's own origin, so rotation turns it about its
    // centre.
    gem->graphics().drawPolygon({0, -40, 34, 0, 0, 40, -34, 0});
    gem->setPosition(480, 480);
    scene->addChild(gem);
    // a slow turn, over and over, so a still picture means a stuck loop
    auto spin = std::make_shared<std::function<void()>>();
    *spin = [gem, spin] {
        // A diamond looks the same after half a turn, so going back from 180 to 0 does not show as
        // a jump.
        gem->setRotation(0);
        TweenOptions o;
        o.ease = ease::linear;
        o.onComplete = [spin] { (*spin)(); };
        Tween::to(gem.get(), 4, {{"rotation", 180}}, o);
    };
    (*spin)();
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    backend::AppOptions opts;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            opts.frames = std::strtol(argv[++i], &end, 10);
            // strtol leaves end at the first character it did not take, so "12x" is refused along
            // with negative counts.
            if (!end || *end || opts.frames < 0) { usage(); return 2; }
        } else if (a == "--screenshot" && i + 1 < argc) {
            opts.screenshot = argv[++i];
        } else if (a == "--software") {
            opts.software = true;
        } else {
            // A missing value lands here too: "--frames" as the last argument is treated like an
            // unknown option.
            usage();
            return a == "--help" || a == "-h" ? 0 : 2;
        }
    }
    auto& lib = runtime::Library::get();
    backend::SdlApp::startVideo();  // before the art's threads (it may fork)
    // the art is read while the window opens: the two take most of the start
    auto art = std::async(std::launch::async, [&lib] { lib.loadChecked(lib.assetDir()); });
    backend::SdlApp app(opts);
    // Leaving here still waits for the loading thread, because the destructor of a future from
    // std::async blocks until its task is done.
    if (!app.ok()) return 1;
    try {
        // get() rethrows here what loadChecked threw on its thread; the library is not asked for
        // classes before this returns.
        art.get();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvel: the art cannot be loaded: %s\n", e.what());
        return 1;
    }
    try {
        if (lib.hasClass("quorvel.Main")) app.rt().stage().addChild(lib.create("quorvel.Main"));
        else app.rt().stage().addChild(placeholderScene());
        return app.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvel: %s\n", e.what());
        return 1;
    }
}
