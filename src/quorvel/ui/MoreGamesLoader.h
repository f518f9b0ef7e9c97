#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/Http.h"
#include "runtime/Object.h"

namespace runtime {
class Bitmap;
}

namespace quorvel::ui {

// Loads what the more-games list names: a web address over HTTP, or a file
// among the game's own files, which is read only from inside moreGames/.
class MoreGamesLoader {
public:
    using Done = std::function<void(const runtime::HttpResult&)>;
    static constexpr size_t kListLimit = 64 * 1024;
    static constexpr size_t kPictureLimit = 4 * 1024 * 1024;

    // The file a relative address such as "moreGames/tile.jpg" stands for, when
    // it lies inside the game's moreGames/ folder; nothing for any other address.
    static std::optional<std::filesystem::path> localFile(const std::string& address);

    // `done` runs between frames, and not at all once `owner` is gone.
    static void load(const std::string& address, const runtime::HttpOptions& opts, const runtime::Object* owner,
                     Done done);
    // A picture, decoded and smoothed; `done` runs only when that worked.
    static void loadPicture(const std::string& address, const runtime::Object* owner,
                            std::function<void(std::shared_ptr<runtime::Bitmap>)> done);
};

}  // namespace quorvel::ui
