#pragma once
#include <memory>
#include <string>

#include "runtime/Event.h"
#include "runtime/MovieClip.h"

namespace runtime {
class VideoAdClient;
class WebView;
}  // namespace runtime

namespace quorvel {

class Game;
namespace ui {
class MainMenu;
class OptionsMenu;
class ChapterMenu;
class MoreMenu;
class HowToPlay;
class EndScreen;
class WalktroughScreen;
}  // namespace ui

// The document class: the root of the game's display tree. Starts the game
// once on the stage and owns the screens, the advert glue and the current game.
class Main : public runtime::MovieClip {
public:
    Main();
    ~Main() override;

    static Main* _instance;
    static std::string OS;  // "IPH" on iOS, else the first three letters of the system's name
    static std::shared_ptr<runtime::DisplayObject> backBtn;
    static bool IS_AMAZON_STORE;
    static bool IS_TEST;
    // Why the interstitial on screen was shown: "levelEnd", or empty for none.
    static std::string interstitialFlag;
    static std::string zoneId;
    // The video-advert client, set by the advert glue.
    static std::shared_ptr<runtime::VideoAdClient> videoAdClient;

    std::shared_ptr<ui::MainMenu> menu;
    std::shared_ptr<ui::OptionsMenu> options;
    std::shared_ptr<ui::ChapterMenu> chapters;
    std::shared_ptr<ui::MoreMenu> more;
    std::shared_ptr<ui::HowToPlay> howToPlay;
    std::shared_ptr<ui::EndScreen> end;
    std::shared_ptr<ui::WalktroughScreen> walktrough;
    std::shared_ptr<runtime::DisplayObject> ads;
    std::shared_ptr<Game> game;
    int saveVersion = 132;
    bool videoPlaying = false;
    // The in-app walkthrough video (iOS): made on first use and reused.
    std::shared_ptr<runtime::WebView> webView;
    std::shared_ptr<runtime::DisplayObject> closeVideoBtn, videoHider;

    // The save record: the local store's live record.
    runtime::Record& gameInfo();
    std::string saveKey() const { return "com.vardel.pelmora" + std::to_string(saveVersion); }

    void init(runtime::Event* e);
    void saveData();
    void onPause(runtime::Event* e);
    void onResume(runtime::Event* e);
    void gotoGame();

    void rateNowClick(runtime::Event* e);
    void playVideo(const std::string& id);
    void CreateVideoView(const std::string& videoID);
    void onCloseVideoClick(runtime::Event* e);
    bool showInterstitial(const std::string& flag = "levelEnd");
    void interstitialFinished();

    // A stored record as the game can use it: values it cannot use become the
    // nearest usable ones.
    static void repairRecord(runtime::Record& info);
    // Back to the state before any start-up (tests run many games in one process).
    static void resetStatics();

private:
    void setPerspective(runtime::Event* e);
    runtime::Record* gameInfo_ = nullptr;
    bool started_ = false;
};

}  // namespace quorvel
