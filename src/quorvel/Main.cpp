#include "quorvel/Main.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "quorvel/FXSounds.h"
#include "quorvel/Game.h"
#include "quorvel/LocalStorage.h"
#include "quorvel/Room.h"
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
#include "runtime/Library.h"
#include "runtime/Runtime.h"
#include "runtime/Trace.h"

#ifndef QUORVEL_AMAZON_STORE
#define QUORVEL_AMAZON_STORE 0
#endif
#ifndef QUORVEL_IS_TEST
#define QUORVEL_IS_TEST 0
#endif

namespace quorvel {

RUNTIME_REGISTER_CLASS("quorvel.Main", Main);

Main* Main::_instance = nullptr;
std::string Main::OS;
std::shared_ptr<runtime::DisplayObject> Main::backBtn;
bool Main::IS_AMAZON_STORE = QUORVEL_AMAZON_STORE;
bool Main::IS_TEST = QUORVEL_IS_TEST;
std::string Main::interstitialFlag;
std::string Main::zoneId;

using runtime::Event;

Main::Main() {
    _instance = this;
    setName("root");
    addEventListener(Event::ADDED_TO_STAGE, this, &Main::init);
    addEventListener(Event::ADDED_TO_STAGE, this, &Main::setPerspective);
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
    FXSounds::reset();
    Game::resetStatics();
    ads::AdsAndroid::resetStatics();
    ads::AdsIOS::resetStatics();
    rooms::Room1::resetStatics();
}

runtime::Record& Main::gameInfo() {
    if (!gameInfo_) gameInfo_ = &LocalStorage::loadData(saveKey());
    return *gameInfo_;
}

void Main::repairRecord(runtime::Record& info) {
    if (!info.is_object()) info = runtime::Record::object();
    if (!info.contains("saved") || !info["saved"].is_boolean() || !info["saved"].get<bool>()) info["saved"] = true;
    // chapters completed: a whole number from 0 to 21
    auto& c = info["curChapter"];
    if (!c.is_number() || !std::isfinite(c.get<double>())) {
        c = 0;
    } else {
        double v = c.get<double>();
        c = static_cast<int>(std::clamp(std::round(v), 0.0, 21.0));
    }
    // one switch of each pair must show: anything but 0 or 1 is "on"
    for (const char* k : {"music", "effects"}) {
        auto& s = info[k];
        if (!(s.is_number() && (s.get<double>() == 0 || s.get<double>() == 1))) s = 1;
        else s = static_cast<int>(s.get<double>());
    }
}

void Main::init(Event*) {
    removeEventListener(Event::ADDED_TO_STAGE, this, &Main::init);
    if (started_) return;
    started_ = true;
    auto& rt = runtime::Runtime::get();
    // the stage is scaled show-all, aligned to the top and centred by the back end
    rt.device().keepAwake = true;
    auto& info = gameInfo();
    repairRecord(info);

    FXSounds::init();
    rt.stage().addEventListener(Event::ACTIVATE, this, &Main::onResume);
    rt.stage().addEventListener(Event::DEACTIVATE, this, &Main::onPause);

    std::string name = rt.device().osName;
    std::string os = name.substr(0, std::min<size_t>(3, name.size()));
    for (auto& ch : os) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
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
    FXSounds::setMasterVolume(effects);
    options->soundsBtn->setVisible(effects == 1);
    options->soundsOffBtn->setVisible(effects == 0);
    options->musicOnBtn->setVisible(music == 1);
    options->musicOffBtn->setVisible(music == 0);
    FXSounds::setVol("Melo", music);
}

void Main::setPerspective(Event*) {
    removeEventListener(Event::ADDED_TO_STAGE, this, &Main::setPerspective);
    // clips turned in 3D by the editor are drawn flat: there is no perspective stage here
}

void Main::saveData() {
    LocalStorage::saveData(saveKey(), gameInfo());
    if (walktrough) walktrough->resetChapters();
}

void Main::onPause(Event*) {
    if (FXSounds::inited) FXSounds::setMasterVolume(0);
}

void Main::onResume(Event*) {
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
            game->intro->removeFromParent();
            // nothing the old panel scheduled may show over the new game
            game->intro->cancelSubtree();
            game->intro.reset();
        }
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

void Main::rateNowClick(Event*) {}

void Main::playVideo(const std::string&) { onPause(nullptr); }

void Main::CreateVideoView(const std::string&) {}

void Main::onCloseVideoClick(Event*) {
    videoPlaying = false;
    onResume(nullptr);
}

bool Main::showInterstitial(const std::string& flag) {
    interstitialFlag = flag;
    return false;
}

void Main::interstitialFinished() {
    if (interstitialFlag == "levelEnd" && Game::_instance) Game::_instance->gotoNextRoom();
}

}  // namespace quorvel
