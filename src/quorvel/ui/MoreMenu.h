#pragma once
#include <memory>
#include <optional>
#include <string>

#include "runtime/Http.h"
#include "runtime/MovieClip.h"

namespace quorvel::ui {

// The more-games screen: a featured game of ours from a small XML list,
// fetched once at start-up, or read from the game's own copy when that fails.
class MoreMenu : public runtime::MovieClip {
public:
    MoreMenu();

    std::shared_ptr<runtime::DisplayObject> backBtn, downloadBtn, rateBtn;
    std::string pathToXML;  // the list being loaded
    std::string gameUrl, imageUrl;
    // Holds the featured picture once it has loaded; the bottom child.
    std::shared_ptr<runtime::Container> featured;

    // The list for this platform and build.
    static std::string listFileName();

    // What the screen takes from a more-games list: the first FEATURED entry's
    // addresses and, when there is one, the first GAME entry's.
    struct List {
        std::string gameUrl, imageUrl;
        bool hasTile = false;
        std::string tileUrl, tileImageUrl;
    };
    // Nothing when the text is not well-formed XML or has no FEATURED entry.
    static std::optional<List> parseList(const std::string& xml);

private:
    void onAdded(runtime::Event* e);
    void onServerList(const runtime::HttpResult& r, const std::string& fileName);
    // Fills the screen and the main menu's tile; false when the text is not a usable list.
    bool readList(const std::string& xml);
    void onBackClick(runtime::Event* e);
    void onDownloadClick(runtime::Event* e);
    void onRateClick(runtime::Event* e);
};

}  // namespace quorvel::ui
