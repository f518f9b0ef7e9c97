#include "quorvel/ui/MainMenu.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "quorvel/FXSounds.h"
#include "quorvel/Main.h"
#include "quorvel/Settings.h"
#include "quorvel/ui/ChapterMenu.h"
#include "quorvel/ui/MoreMenu.h"
#include "quorvel/ui/OptionsMenu.h"
#include "runtime/Raster.h"
#include "runtime/Runtime.h"
#include "runtime/Trace.h"

namespace quorvel::ui {

using runtime::Event;
using runtime::MouseEvent;

MainMenu* MainMenu::_instance = nullptr;

namespace {
constexpr size_t kMaxPictureBytes = 4 << 20;

std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

bool isWebAddress(const std::string& url) {
    auto l = lower(url);
    return (startsWith(l, "http://") && l.size() > 7) || (startsWith(l, "https://") && l.size() > 8);
}

std::shared_ptr<runtime::BitmapData> decode(const std::string& bytes) {
    auto* raster = runtime::Raster::current();
    if (!raster || bytes.empty()) return nullptr;
    try {
        return raster->decodeImage(bytes);
    } catch (const std::exception& e) {
        runtime::trace(std::string("featured picture: ") + e.what());
        return nullptr;
    }
}
}  // namespace

MainMenu::MainMenu() : runtime::MovieClip("quorvel.ui.MainMenu") {
    _instance = this;
    playBtn = child("playBtn");
    optionsBtn = child("optionsBtn");
    moreBtn = child("moreBtn");
    featuredGame = child<runtime::MovieClip>("featuredGame");
    addEventListener(Event::ADDED_TO_STAGE, this, &MainMenu::onAdded);
}

MainMenu::~MainMenu() {
    if (_instance == this) _instance = nullptr;
}

void MainMenu::onAdded(Event*) {
    removeEventListener(Event::ADDED_TO_STAGE, this, &MainMenu::onAdded);
    playBtn->addEventListener(MouseEvent::CLICK, this, &MainMenu::onPlayBtn);
    optionsBtn->addEventListener(MouseEvent::CLICK, this, &MainMenu::onOptionsBtn);
    moreBtn->addEventListener(MouseEvent::CLICK, this, &MainMenu::onMoreBtn);
    moreBtn->setVisible(true);
}

void MainMenu::onPlayBtn(Event*) {
    auto* main = Main::_instance;
    main->chapters->initChapter(main->gameInfo()["curChapter"].get<int>());
    main->chapters->setVisible(true);
    setVisible(false);
    FXSounds::doPlay("Click");
}

void MainMenu::onOptionsBtn(Event*) {
    Main::_instance->options->setVisible(true);
    FXSounds::doPlay("Click");
}

void MainMenu::onMoreBtn(Event*) {
    Main::_instance->more->setVisible(true);
    FXSounds::doPlay("Click");
}

bool MainMenu::isOpenableUrl(const std::string& url) {
    // blanks and control characters belong in no address; a leading dash could pass for an option
    if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; }))
        return false;
    if (isWebAddress(url)) return true;
    auto l = lower(url);
    for (const char* store : {"itms-apps:", "market:", "amzn:"})
        if (startsWith(l, store) && l.size() > std::char_traits<char>::length(store)) return true;
    return false;
}

std::filesystem::path MainMenu::localPicturePath(const std::string& path) {
    namespace fs = std::filesystem;
    if (path.empty() || path.find(':') != std::string::npos || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return {};
    fs::path rel(path);
    if (rel.is_absolute()) return {};
    auto it = rel.begin();
    if (it == rel.end() || *it != "moreGames") return {};
    for (auto& part : rel)
        if (part == "..") return {};
    std::error_code ec;
    fs::path folder = fs::weakly_canonical(Settings::gameDataDir() / "moreGames", ec);
    if (ec) return {};
    fs::path file = fs::weakly_canonical(Settings::gameDataDir() / rel, ec);
    if (ec) return {};
    // a link inside the folder must not lead out of it
    auto [f, r] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    if (f != folder.end() || r == file.end()) return {};
    return file;
}

void MainMenu::showOutNow(const std::string& url, const std::string& img) {
    gameUrl = url;
    imageUrl = img;
    int load = ++load_;
    if (isWebAddress(img)) {
        std::weak_ptr<runtime::DisplayObject> weak = weak_from_this();
        runtime::HttpOptions opts;
        opts.maxBytes = kMaxPictureBytes;
        runtime::Runtime::get().http().fetch(img, opts, [weak, load](const runtime::HttpResult& r) {
            auto self = weak.lock();
            auto* menu = static_cast<MainMenu*>(self.get());
            if (!menu || !menu->isAlive() || menu->load_ != load) return;
            if (!r.ok) {
                runtime::trace("featured picture not loaded: " + r.error);
                return;
            }
            menu->showPicture(decode(r.body));
        });
        return;
    }
    auto file = localPicturePath(img);
    if (file.empty()) {
        runtime::trace("featured picture refused: " + img);
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (!in || ec || size > kMaxPictureBytes) {
        runtime::trace("featured picture not loaded: " + img);
        return;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    showPicture(decode(bytes));
}

void MainMenu::showPicture(const std::shared_ptr<runtime::BitmapData>& data) {
    if (!data || data->width() <= 0 || data->height() <= 0) {
        runtime::trace("featured picture could not be decoded: " + imageUrl);
        return;
    }
    if (picture_) picture_->removeFromParent();
    picture_ = std::make_shared<runtime::Bitmap>(data, true);
    picture_->setName("picture");
    // a picture larger than the tile is shrunk to fit it
    auto tile = featuredGame->ownBounds();
    if (!tile.empty()) {
        double s = std::min({1.0, tile.width / data->width(), tile.height / data->height()});
        picture_->setScale(s);
        picture_->setPosition(tile.x, tile.y);
    }
    featuredGame->addChildAt(picture_, 0);
    featuredGame->addEventListener(MouseEvent::MOUSE_DOWN, this, &MainMenu::onFeaturedGame);
}

void MainMenu::onFeaturedGame(Event*) {
    if (isOpenableUrl(gameUrl)) runtime::Runtime::get().urls().open(gameUrl);
    else runtime::trace("featured game address refused: " + gameUrl);
    FXSounds::doPlay("Click");
}

}  // namespace quorvel::ui
