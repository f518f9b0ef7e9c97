// A more-games list as the screen reads it, from the network or the game's own
// files: what it takes from the list is opened only as a web or store address,
// and loaded only from the web or from inside moreGames/.
#include <cstdint>
#include <filesystem>
#include <string>

#include "Check.h"
#include "quorvel/ExternalLinks.h"
#include "quorvel/Settings.h"
#include "quorvel/ui/MoreGamesLoader.h"
#include "quorvel/ui/MoreMenu.h"

namespace {

void checkLink(const std::string& url) {
    if (!quorvel::ExternalLinks::isOpenable(url)) return;
    for (unsigned char c : url) FUZZ_CHECK(c > ' ' && c != 0x7f);
}

void checkPicture(const std::string& address) {
    using quorvel::ui::MoreGamesLoader;
    if (quorvel::ExternalLinks::isWebAddress(address)) return;
    auto file = MoreGamesLoader::localFile(address);
    if (!file) return;
    static const auto base = std::filesystem::canonical(quorvel::Settings::gameDataDir() / "moreGames");
    auto rel = file->lexically_relative(base);
    FUZZ_CHECK(!rel.empty() && *rel.begin() != "..");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto list = quorvel::ui::MoreMenu::parseList(std::string(reinterpret_cast<const char*>(data), size));
    if (!list) return 0;
    checkLink(list->gameUrl);
    checkLink(list->tileUrl);
    checkPicture(list->imageUrl);
    checkPicture(list->tileImageUrl);
    return 0;
}
