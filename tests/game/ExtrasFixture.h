#pragma once
// A started game set up for the walkthrough and advert tests: platform, build
// flag, screen size and chapters completed chosen before start-up.
#include <memory>
#include <string>

#include "GameFixture.h"
#include "quorvel/FXSounds.h"
#include "quorvel/Settings.h"
#include "quorvel/ui/WalktroughScreen.h"
#include "runtime/Ads.h"
#include "runtime/WebView.h"

namespace fixture {

struct RunOptions {
    std::string os = "Linux";
    bool amazon = false;
    int completed = 0;
    int screenWidth = 1280, screenHeight = 720;
    bool videoAdsSupported = false;
};

class ExtrasRun {
public:
    explicit ExtrasRun(const RunOptions& s = {}) {
        backend::HeadlessOptions opts;
        opts.osName = s.os;
        opts.screenWidth = s.screenWidth;
        opts.screenHeight = s.screenHeight;
        run = std::make_unique<GameRun>(opts, false);
        h().rt().store().data("com.vardel.pelmora132")["curChapter"] = s.completed;
        h().ads().videoSupported = s.videoAdsSupported;
        quorvel::Main::IS_AMAZON_STORE = s.amazon;
        run->start();
    }

    backend::Headless& h() { return run->h(); }
    quorvel::Main& main() { return *run->main; }
    quorvel::ui::WalktroughScreen& walktrough() { return *run->main->walktrough; }
    runtime::RecordingAdService& ads() { return h().ads(); }
    runtime::RecordingInterstitial* interstitial() {
        return ads().interstitials.empty() ? nullptr : ads().interstitials.back().get();
    }
    runtime::RecordingVideoClient* videoClient() {
        return ads().videoClients.empty() ? nullptr : ads().videoClients.back().get();
    }

    // The embed address of chapter n's walkthrough video.
    std::string page(int n) {
        return quorvel::Settings::text("video.embedUrl") + walktrough().videoIds.at(n - 1);
    }
    const std::vector<std::string>& opened() { return h().urls().opened; }

    double musicVolume() { return h().sound().volume(quorvel::FXSounds::$sounds["Melo"].channel); }
    bool muted() { return quorvel::FXSounds::effectsLevel == 0 && musicVolume() == 0; }
    // Effects on and the music at its base level, as the options switches stand at start.
    bool restored() { return quorvel::FXSounds::effectsLevel == 1 && std::abs(musicVolume() - 0.6) < 1e-9; }
    bool played(const std::string& name) {
        for (auto& p : h().sound().plays())
            if (p.name == name) return true;
        return false;
    }

    // A tap that needs no hit testing, for objects slid off the screen.
    static void click(runtime::DisplayObject& o) {
        runtime::MouseEvent e(runtime::MouseEvent::CLICK, 0, 0);
        o.dispatchEvent(e);
    }
    void press(runtime::DisplayObject& o) { run->press(o); }

    std::unique_ptr<GameRun> run;
};

}  // namespace fixture
