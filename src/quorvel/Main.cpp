/*
 * Root of the game: builds the screens once it is on the stage, keeps the saved record valid, and
 * carries the sound through pauses, adverts and videos. init() repairs the record, starts the
 * sounds, creates the menus and adverts, then applies the saved switches. gotoGame() replaces the
 * Game object, while playVideo() and showInterstitial() lead through an advert whose end is
 * handled in interstitialFinished(). interstitialFlag and AdsAndroid::videoID carry what to do
 * next across that gap. onPause() mutes the sound and onResume() restores it from the option
 * buttons, not from the record.
 */
#include "quorvel/Main.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "quorvel/ExternalLinks.h"
#include "quorvel/FXSounds.h"
#include "quorvel/Game.h"
#include "quorvel/LocalStorage.h"
#include "quorvel/Room.h"
#include "quorvel/Settings.h"
#include "quorvel/ads/AdsAndroid.h"
#include "quorvel/ads/AdsIOS.h"
#include "quorvel/rooms/Room1.h"
#include "quorvel/ui/ChapterMenu.h"
#include "quorvel/ui/EndScreen.h"
#include "quorvel/ui/HowToPlay.h"
#include "quorvel/ui/IntroScreen.h"
#include "quorvel/ui/MainMenu.h"
#include "quorvel/ui/MoreMenu.h"
#include "quorvel/ui/OptionsMenu.h"
#include "quorvel/ui/WalktroughScreen.h"
#include "runtime/Ads.h"
#include "runtime/Library.h"
#include "runtime/Runtime.h"
#include "runtime/Trace.h"
#include "runtime/WebView.h"

#ifndef QUORVEL_AMAZON_STORE
#define QUORVEL_AMAZON_STORE 0
#endif
#ifndef QUORVEL_IS_TEST
#define QUORVEL_IS_TEST 0
#endif

namespace quorvel {

// main() looks this name up in the library and shows its placeholder when it is not registered.
RUNTIME_REGISTER_CLASS("quorvel.Main", Main);

Main* Main::_instance = nullptr;
std::string Main::OS;
std::shared_ptr<runtime::DisplayObject> Main::backBtn;
bool Main::IS_AMAZON_STORE = QUORVEL_AMAZON_STORE;
bool Main::IS_TEST = QUORVEL_IS_TEST;
std::string Main::interstitialFlag;
std::string Main::zoneId;
std::shared_ptr<runtime::VideoAdClient> Main::videoAdClient;

using runtime::Event;

Main::Main() {
    _instance = this;
    setName("root");
    addEventListener(Event::ADDED_TO_STAGE, this, &Main::init);
    addEventListener(Event::ADDED_TO_STAGE, this, &Main::setPerspective);
    // what the player hears of the music and of a fresh effect, for scripts
    exposeProperty("musicVolume", [] {
        auto it = FXSounds::$sounds.find("Melo");
        if (it == FXSounds::$sounds.end()) return 0.0;
        double v = runtime::Runtime::get().sound().volume(it->second.channel);
        return v < 0 ? 0.0 : v;
    }, nullptr);
    exposeProperty("effectsLevel", [] { return FXSounds::effectsLevel; }, nullptr);
}

Main::~Main() {
    if (_instance == this) _instance = nullptr;
}

void Main::resetStatics() {
    _instance = nullptr;
    OS.clear();
    backBtn.reset();
    IS_AMAZON_STORE = QUORVEL_AMAZON_STORE;
    IS_TEST = QUORVEL_IS_TEST;
    interstitialFlag.clear();
    zoneId.clear();
    videoAdClient.reset();
    FXSounds::reset();
    Game::resetStatics();
    ads::AdsAndroid::resetStatics();
    ads::AdsIOS::resetStatics();
    rooms::Room1::resetStatics();
}

runtime::Record& Main::gameInfo() {
    // The pointer is taken on first use and goes to the store's live record, so changes made
    // through it need no copying back, just a flush.
    if (!gameInfo_) gameInfo_ = &LocalStorage::loadData(saveKey());
    return *gameInfo_;
}

void Main::repairRecord(runtime::Record& info) {
    if (!info.is_object()) info = runtime::Record::object();
    if (!info.contains("saved") || !info["saved"].is_boolean() || !info["saved"].get<bool>()) info["saved"] = true;
    // chapters completed: a whole number from 0 to 21
    auto& c = info["curChapter"];
    // Indexing creates a missing field as null, which is not a number and so becomes 0.
    if (!c.is_number() || !std::isfinite(c.get<double>())) {
        c = 0;
    } else {
        // Clamped as a double, since converting an out-of-range double to int is undefined: 7.6
        // becomes 8, 40 becomes 21 and -3 becomes 0.
        double v = c.get<double>();
        c = static_cast<int>(std::clamp(std::round(v), 0.0, 21.0));
    }
    // one switch of each pair must show: anything but 0 or 1 is "on"
    for (const char* k : {"music", "effects"}) {
        auto& s = info[k];
        // A missing switch, 0.5 or a string turns into 1; 0.0 and 1.0 are stored as whole numbers.
        if (!(s.is_number() && (s.get<double>() == 0 || s.get<double>() == 1))) s = 1;
        else s = static_cast<int>(s.get<double>());
    }
}

void Main::init(Event*) try {
    removeEventListener(Event::ADDED_TO_STAGE, this, &Main::init);
    if (started_) return;
    started_ = true;
    // a screen that cannot be built ends the start, not the first tap on it
    runtime::StrictListeners strict;
    auto& rt = runtime::Runtime::get();
    // the stage is scaled show-all, aligned to the top and centred by the back end
    rt.device().keepAwake = true;
    auto& info = gameInfo();
    // The get<int>() calls below rely on the repaired types and ranges.
    repairRecord(info);

    FXSounds::init();
    rt.stage().addEventListener(Event::ACTIVATE, this, &Main::onResume);
    rt.stage().addEventListener(Event::DEACTIVATE, this, &Main::onPause);

    std::string name = rt.device().osName;
    std::string os = name.substr(0, std::min<size_t>(3, name.size()));
    for (auto& ch : os) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // A name starting with "iPad" gives "IPA" and one starting with "iPod" gives "IPO"; both are
    // folded into "IPH", the value the code tests for iOS.
    if (os == "IPA" || os == "IPO") os = "IPH";
    OS = os;

    menu = std::make_shared<ui::MainMenu>();
    menu->setName("menu");
    addChild(menu);
    options = std::make_shared<ui::OptionsMenu>();
    options->setName("options");
    options->setVisible(false);
    addChild(options);
    chapters = std::make_shared<ui::ChapterMenu>();
    chapters->setName("chapters");
    chapters->setVisible(false);
    addChild(chapters);
    chapters->initChapter(info["curChapter"].get<int>());
    more = std::make_shared<ui::MoreMenu>();
    more->setName("more");
    more->setVisible(false);
    addChild(more);
    howToPlay = std::make_shared<ui::HowToPlay>();
    howToPlay->setName("howToPlay");
    howToPlay->setVisible(false);
    addChild(howToPlay);
    end = std::make_shared<ui::EndScreen>();
    end->setName("end");
    end->setVisible(false);
    addChild(end);
    walktrough = std::make_shared<ui::WalktroughScreen>();
    walktrough->setName("walktrough");
    walktrough->setVisible(false);
    addChild(walktrough);
    walktrough->initChapter(info["curChapter"].get<int>());

    if (OS == "IPH") ads = std::make_shared<ads::AdsIOS>();
    else ads = std::make_shared<ads::AdsAndroid>();
    ads->setName("ads");
    addChild(ads);

    int effects = info["effects"].get<int>();
    int music = info["music"].get<int>();
    // This also sets the volume of "Melo", so the music's own switch has to be applied after it,
    // at the end of init(). With effects 1 and music 0 the other order would leave the music
    // audible.
    FXSounds::setMasterVolume(effects);
    // The button shown in each pair stands for the present state, and onResume() later takes the
    // levels from this visibility.
    options->soundsBtn->setVisible(effects == 1);
    options->soundsOffBtn->setVisible(effects == 0);
    options->musicOnBtn->setVisible(music == 1);
    options->musicOffBtn->setVisible(music == 0);
    FXSounds::setVol("Melo", music);
} catch (const runtime::FatalError&) {
    throw;
} catch (const std::exception& e) {
    // Other standard exceptions leave as a FatalError with this prefix; one that is a FatalError
    // already passes through above with its message unchanged.
    throw runtime::FatalError(std::string("the game cannot start: ") + e.what());
}

void Main::setPerspective(Event*) {
    removeEventListener(Event::ADDED_TO_STAGE, this, &Main::setPerspective);
    // how the clips the art turns in 3D are seen
    runtime::PerspectiveProjection p;
    p.fieldOfView = 84.51821;
    p.projectionCenter = {424, 200};
    setPerspectiveProjection(p);
}

void Main::saveData() {
    LocalStorage::saveData(saveKey(), gameInfo());
    if (walktrough) walktrough->resetChapters();
}

void Main::onPause(Event*) {
    // The level goes to 0 but nothing is stopped, so loops keep running unheard. It also zeroes
    // effectsLevel, which silences effects started during the pause.
    if (FXSounds::inited) FXSounds::setMasterVolume(0);
}

void Main::onResume(Event*) {
    // While the video cover is up the sound stays off, even if the application comes back to the
    // front.
    if (videoPlaying) return;
    if (!FXSounds::inited) return;
    try {
        FXSounds::setMasterVolume(options && options->soundsOffBtn->visible() ? 0 : 1);
        FXSounds::setVol("Melo", options && options->musicOnBtn->visible() ? 1 : 0);
    } catch (const std::exception& e) {
        runtime::trace(std::string("resume: ") + e.what());
    }
}

void Main::gotoGame() {
    int remembered = 0;
    if (game) {
        if (game->intro) {
            // The panel is a child of Main, so removing the game alone would leave it on the
            // screen.
            game->intro->removeFromParent();
            // nothing the old panel scheduled may show over the new game
            game->intro->cancelSubtree();
            game->intro.reset();
        }
        // The room number is handed to the new Game, whose gotoRoom() uses it to find the old
        // scene's slot in the static list.
        remembered = game->currentRoom;
        game->removeFromParent();
        game.reset();
        if (backBtn) {
            try {
                backBtn->removeFromParent();
            } catch (...) {
            }
            backBtn.reset();
        }
    }
    game = std::make_shared<Game>();
    game->setName("game");
    game->currentRoom = remembered;
    addChild(game);
    menu->setVisible(false);
    chapters->setVisible(false);
}

void Main::rateNowClick(Event*) {
    // Store identifiers are settings of the build; one that is not of its
    // store's form opens nothing rather than a mangled address.
    auto setting = [](const std::string& key) {
        auto v = Settings::value(key);
        // A setting may hold the identifier as a number or as a string; anything else becomes
        // empty text and fails the checks below.
        if (v.is_number_unsigned() || v.is_number_integer()) return std::to_string(v.get<long long>());
        return v.is_string() ? v.get<std::string>() : std::string();
    };
    auto digits = [](const std::string& s) {
        return !s.empty() && s.size() <= 12 && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
    };
    auto packageName = [](const std::string& s) {
        if (s.empty() || s.size() > 150 || s.find('.') == std::string::npos) return false;
        bool segmentStart = true;
        // Each segment between dots starts with a letter and goes on with letters, digits or '_':
        // "com.example.game_2" passes, "com..game" and "com.2d" do not.
        for (unsigned char c : s) {
            if (c == '.') {
                if (segmentStart) return false;
                segmentStart = true;
            } else if (std::isalpha(c) || (!segmentStart && (std::isdigit(c) || c == '_'))) {
                segmentStart = false;
            } else {
                return false;
            }
        }
        return !segmentStart;
    };
    std::string url;
    if (OS == "IPH") {
        auto id = setting("appStoreId");
        if (digits(id)) url = "https://apps.apple.com/app/id" + id;
    } else {
        auto pkg = setting("packageId");
        if (packageName(pkg))
            url = IS_AMAZON_STORE ? "amzn://apps/android?p=" + pkg : "https://play.google.com/store/apps/details?id=" + pkg;
    }
    if (url.empty()) {
        runtime::trace("rate: no usable store identifier in the settings");
        return;
    }
    runtime::Runtime::get().urls().open(url);
}

void Main::playVideo(const std::string& id) {
    // Mutes the game before the advert and the video. On iOS onCloseVideoClick() ends the silence;
    // elsewhere the stage's ACTIVATE event does, through onResume().
    onPause(nullptr);
    bool ios = OS == "IPH";
    try {
        if (!IS_AMAZON_STORE) {
            if (videoAdClient && videoAdClient->supported() && videoAdClient->isVideoAvailable(zoneId)) {
                videoAdClient->showVideoAd(zoneId);
            } else if (ios) {
                auto& ad = ads::AdsIOS::interstitial;
                if (ad && ad->ready()) {
                    interstitialFlag.clear();  // its close must lead to the video, not to the next room
                    ad->show();
                }
            } else {
                auto& ad = ads::AdsAndroid::interstitial;
                bool shown = false;
                if (ad && ad->ready()) {
                    interstitialFlag.clear();
                    shown = ad->show();
                }
                // an advert the service would not show must not keep the video from opening
                if (!shown) ExternalLinks::open(ExternalLinks::videoPage(id));
            }
        } else if (!ios) {
            // With the Amazon store set there is no advert, and the page opens at once.
            ExternalLinks::open(ExternalLinks::videoPage(id));
        }
    } catch (const std::exception& e) {
        runtime::trace(std::string("advert before video: ") + e.what());
    }
    // Outside the try, so an advert that throws does not cost iOS the video view. Elsewhere the
    // identifier is left for interstitialFinished(), which opens the page when the advert ends.
    if (ios) CreateVideoView(id);
    else ads::AdsAndroid::videoID = id;
}

void Main::CreateVideoView(const std::string& videoID) {
    auto& rt = runtime::Runtime::get();
    double xAdjust = 0;
    try {
        // The cover, the web view and the close button are created on first need and reused for
        // later videos.
        if (!videoHider) videoHider = runtime::Library::get().create("VideoHider");
        videoHider->setName("videoHider");
        videoHider->setY(250);
        videoHider->setVisible(true);
        addChild(videoHider);
        // figures of its own: the web view is placed by the screen, not by the game's layout
        double scale = rt.device().screenHeight / 720.0;
        xAdjust = rt.device().screenWidth / scale - 960;
        // Set once the cover is up: if a later step throws, the close button is still added, and
        // if the cover itself failed the method returns without one.
        videoPlaying = true;
        auto* views = rt.service<runtime::WebViewService>();
        if (!webView) {
            if (views) webView = views->create();
            if (!webView) throw std::runtime_error("no in-app web view");
            // On 1280x720 xAdjust is 320, so the view starts at -160, is 1170 wide and ends at
            // 1010, which is where the close button is placed (850 + 160).
            webView->setViewport({-xAdjust / 2, 0, 850 + xAdjust, 720});
        }
        if (views) {
            bool left = views->orientation() == runtime::Orientation::RotatedLeft;
            views->setOrientation(left ? runtime::Orientation::RotatedLeft : runtime::Orientation::RotatedRight);
        }
        webView->loadUrl(ExternalLinks::videoPage(videoID));
        webView->attach();
    } catch (const std::exception& e) {
        runtime::trace(std::string("video view: ") + e.what());
    }
    // Even when the web view failed, the player needs the way back out of the muted cover.
    if (!videoPlaying) return;
    try {
        if (!closeVideoBtn) closeVideoBtn = runtime::Library::get().create("CloseVideoButton");
        closeVideoBtn->setName("closeVideoBtn");
        closeVideoBtn->setPosition(850 + xAdjust / 2, 360);
        closeVideoBtn->setVisible(true);
        closeVideoBtn->addEventListener(runtime::MouseEvent::CLICK, this, &Main::onCloseVideoClick);
        addChild(closeVideoBtn);
    } catch (const std::exception& e) {
        runtime::trace(std::string("video close button: ") + e.what());
    }
}

void Main::onCloseVideoClick(Event*) {
    // Cleared before the call of onResume() below, which does nothing while it is set.
    videoPlaying = false;
    if (webView) {
        // A web view that fails must not keep the cover on the screen. The view is detached but
        // kept for the next video.
        try {
            webView->loadUrl("");
            webView->detach();
        } catch (const std::exception& e) {
            runtime::trace(std::string("video view: ") + e.what());
        }
    }
    if (closeVideoBtn) closeVideoBtn->setVisible(false);
    if (videoHider) videoHider->setVisible(false);
    onResume(nullptr);
}

bool Main::showInterstitial(const std::string& flag) {
    // Stored before the advert starts, since interstitialFinished() reads it afterwards. A result
    // of false means no advert took over, so the caller has to go on by itself.
    interstitialFlag = flag;
    if (IS_AMAZON_STORE) return false;
    auto& ad = OS == "IPH" ? ads::AdsIOS::interstitial : ads::AdsAndroid::interstitial;
    try {
        if (ad && ad->ready()) return ad->show();
    } catch (const std::exception& e) {
        runtime::trace(std::string("interstitial: ") + e.what());
    }
    return false;
}

void Main::interstitialFinished() {
    // "levelEnd" goes on to the next room; playVideo() empties the flag before its interstitial,
    // so that one falls through to the video.
    if (interstitialFlag == "levelEnd") {
        if (Game::_instance) Game::_instance->gotoNextRoom();
        return;
    }
    // on iOS the video is already in its web view
    if (OS != "IPH" && !ads::AdsAndroid::videoID.empty())
        ExternalLinks::open(ExternalLinks::videoPage(ads::AdsAndroid::videoID));
}

}  // namespace quorvel
