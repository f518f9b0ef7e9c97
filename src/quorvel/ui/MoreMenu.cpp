/*
 * Shows the more-games screen and fills it from an XML list. On reaching the stage it asks the
 * server for the list, and if that fails or cannot be used it tries the local copy under the same
 * file name. A usable list sets the addresses, starts loading the featured picture, enables the
 * download button and passes the first GAME entry to the main menu's tile. The loads name this
 * menu as owner, so their callbacks, which capture it, do not run after it is gone.
 */
#include "quorvel/ui/MoreMenu.h"

#include <pugixml.hpp>

#include "quorvel/ExternalLinks.h"
#include "quorvel/FXSounds.h"
#include "quorvel/Main.h"
#include "quorvel/Settings.h"
#include "quorvel/ui/MainMenu.h"
#include "quorvel/ui/MoreGamesLoader.h"
#include "runtime/Bitmap.h"
#include "runtime/Trace.h"

namespace quorvel::ui {

using runtime::Event;
using runtime::MouseEvent;

namespace {

// A missing, non-numeric, zero or negative setting leaves the timeout at the HttpOptions default.
runtime::HttpOptions listOptions() {
    runtime::HttpOptions o;
    o.maxBytes = MoreGamesLoader::kListLimit;
    auto t = Settings::value("moreGames.timeoutSeconds");
    if (t.is_number() && t.get<double>() > 0) o.timeoutSeconds = t.get<double>();
    return o;
}

std::string serverAddress() {
    std::string s = Settings::text("moreGames.server", "https://games.example.com/appscreens/pelmora/");
    // The file name is appended directly, so a setting without a final slash gets one: "host/dir"
    // becomes "host/dir/".
    if (!s.empty() && s.back() != '/') s += '/';
    return s;
}

}  // namespace

MoreMenu::MoreMenu() : runtime::MovieClip("quorvel.ui.MoreMenu") {
    backBtn = child("backBtn");
    downloadBtn = child("downloadBtn");
    rateBtn = child("rateBtn");
    addEventListener(Event::ADDED_TO_STAGE, this, &MoreMenu::onAdded);
}

std::string MoreMenu::listFileName() {
    // The platform test comes first, so on "IPH" the store flag has no effect.
    if (Main::OS == "IPH") return "moreGamesIOS.xml";
    return Main::IS_AMAZON_STORE ? "moreGamesAMZ.xml" : "moreGames.xml";
}

void MoreMenu::onAdded(Event*) {
    removeEventListener(Event::ADDED_TO_STAGE, this, &MoreMenu::onAdded);
    backBtn->addEventListener(MouseEvent::CLICK, this, &MoreMenu::onBackClick);
    rateBtn->addEventListener(MouseEvent::CLICK, this, &MoreMenu::onRateClick);
    std::string name = listFileName();
    pathToXML = serverAddress() + name;
    MoreGamesLoader::load(pathToXML, listOptions(), this,
                          [this, name](const runtime::HttpResult& r) { onServerList(r, name); });
}

void MoreMenu::onServerList(const runtime::HttpResult& r, const std::string& fileName) {
    // A download that succeeds but holds something else, such as an HTML error page, also leads to
    // the local copy.
    if (r.ok && readList(r.body)) return;
    runtime::trace("more games: " + pathToXML + ": " + (r.ok ? "not a more-games list" : r.error));
    // Changed after the trace above, which must still name the server address. The local answer
    // does not come back to this method, so the fallback is tried once and a second failure is
    // just traced.
    pathToXML = "moreGames/" + fileName;
    MoreGamesLoader::load(pathToXML, listOptions(), this, [this](const runtime::HttpResult& local) {
        if (!local.ok || !readList(local.body))
            runtime::trace("more games: " + pathToXML + ": " + (local.ok ? "not a more-games list" : local.error));
    });
}

std::optional<MoreMenu::List> MoreMenu::parseList(const std::string& xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return std::nullopt;
    pugi::xml_node list = doc.child("MOREGAMES");
    // pugixml returns a null node when looking up a child of a null node, so this one test also
    // covers a missing MOREGAMES root.
    pugi::xml_node top = list.child("FEATURED");
    if (!top) return std::nullopt;
    List l;
    // An absent attribute gives an empty string and does not make the list invalid.
    l.gameUrl = top.attribute("STOREURL").as_string();
    l.imageUrl = top.attribute("IMAGEURL").as_string();
    if (pugi::xml_node tile = list.child("GAME")) {
        l.hasTile = true;
        l.tileUrl = tile.attribute("STOREURL").as_string();
        l.tileImageUrl = tile.attribute("IMAGEURL").as_string();
    }
    return l;
}

bool MoreMenu::readList(const std::string& xml) {
    // Parsing comes before any change, so a rejected list leaves the screen as it was for the next
    // attempt.
    auto list = parseList(xml);
    if (!list) return false;
    gameUrl = list->gameUrl;
    imageUrl = list->imageUrl;
    MoreGamesLoader::loadPicture(imageUrl, this, [this](std::shared_ptr<runtime::Bitmap> picture) {
        // The first picture to arrive stays; a later one is ignored.
        if (featured) return;
        picture->setPosition(274, 103);
        featured = std::make_shared<runtime::Container>();
        featured->setName("featured");
        featured->addChild(picture);
        featured->addEventListener(MouseEvent::CLICK, this, &MoreMenu::onDownloadClick);
        addChildAt(featured, 0);
    });
    // The button works without waiting for the picture, and still works if the picture fails to
    // load.
    downloadBtn->addEventListener(MouseEvent::CLICK, this, &MoreMenu::onDownloadClick);
    // The tile is skipped when no main menu exists at this moment; it is not retried later.
    if (list->hasTile && MainMenu::_instance) MainMenu::_instance->showOutNow(list->tileUrl, list->tileImageUrl);
    return true;
}

void MoreMenu::onBackClick(Event*) {
    setVisible(false);
    FXSounds::doPlay("Click");
}

void MoreMenu::onDownloadClick(Event*) {
    // The address is read at the moment of the click, so the button and the picture both open the
    // one from the list last accepted.
    ExternalLinks::open(gameUrl);
    FXSounds::doPlay("Click");
}

void MoreMenu::onRateClick(Event* e) {
    if (Main::_instance) Main::_instance->rateNowClick(e);
}

}  // namespace quorvel::ui
