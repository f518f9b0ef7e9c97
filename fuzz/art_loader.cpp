// A file of art data as the start takes it: loaded and checked, then each of
// its first symbols made and drawn. Damaged data is refused with an error, and
// whatever passes can be made and drawn.
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "backend/Headless.h"
#include "backend/Images.h"
#include "runtime/Library.h"

namespace {

backend::Headless& headless() {
    static backend::Headless h([] {
        // a folder of its own, with one real picture that art may name
        auto dir = std::filesystem::temp_directory_path() / ("quorvel-fuzz-art-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        uint32_t px[4] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0x80ffffff};
        backend::Images::savePng(px, 2, 2, (dir / "pic.png").string());
        runtime::Library::get().setAssetDir(dir);
        backend::HeadlessOptions o;
        o.loadArt = false;
        o.screenWidth = 160;
        o.screenHeight = 120;
        return o;
    }());
    return h;
}

constexpr int kMadePerInput = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& h = headless();
    auto& lib = runtime::Library::get();
    lib.clearArt();
    auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_discarded()) return 0;
    try {
        lib.loadJson(doc, "fuzz.json");
    } catch (const runtime::LibraryError&) {
        return 0;
    }
    if (!lib.checkReferences().empty()) return 0;  // the start stops here
    int made = 0;
    for (auto& name : lib.symbolNames()) {
        if (made++ == kMadePerInput) break;
        h.stage().addChild(lib.create(name));  // after a clean check, making it cannot fail
    }
    h.frames(2);
    h.screenPixels();
    h.stage().removeChildren();
    lib.clearArt();
    return 0;
}
