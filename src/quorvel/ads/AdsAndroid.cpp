#include "quorvel/ads/AdsAndroid.h"

#include <algorithm>

#include "quorvel/ExternalLinks.h"
#include "quorvel/FXSounds.h"
#include "quorvel/Main.h"
#include "quorvel/Settings.h"
#include "quorvel/ads/BannerPlacement.h"
#include "runtime/Ads.h"
#include "runtime/Runtime.h"
#include "runtime/Trace.h"
#include "runtime/Tween.h"

namespace quorvel::ads {

using runtime::AdEvent;
using runtime::Event;

std::shared_ptr<runtime::AdInterstitial> AdsAndroid::interstitial;
std::shared_ptr<runtime::VideoAdClient> AdsAndroid::videoAdClient;
std::string AdsAndroid::videoID;
bool AdsAndroid::adsCreated = false;

void AdsAndroid::resetStatics() {
    interstitial.reset();
    videoAdClient.reset();
    videoID.clear();
    adsCreated = false;
}

AdsAndroid::AdsAndroid() {
    createAds();
}

void AdsAndroid::createAds() {
    if (adsCreated || Main::IS_AMAZON_STORE) return;
    adsCreated = true;
    auto* service = runtime::Runtime::get().service<runtime::AdService>();
    if (!service) {
        runtime::trace("no advert service");
        return;
    }
    try {
        std::string zone = Settings::text("ads.android.videoZoneId");
        videoAdClient = service->createVideoClient();
        Main::videoAdClient = videoAdClient;
        Main::zoneId = zone;
        if (videoAdClient && videoAdClient->supported()) {
            videoAdClient->addEventListener(AdEvent::STATUS, this, &AdsAndroid::onVideoStatus);
            videoAdClient->configure("1.0", Settings::text("ads.android.videoAppId"), zone);
        }

        interstitial = service->createInterstitial(Settings::text("ads.android.interstitialUnit"));
        if (interstitial) {
            interstitial->addEventListener(AdEvent::CLOSED, this, &AdsAndroid::onInterstitialClosed);
            interstitial->load();
        }

        banner = service->createBanner(Settings::text("ads.android.bannerUnit"), BannerPlacement::kWidth,
                                       BannerPlacement::kHeight);
        if (!banner) {
            runtime::trace("no banner");
            return;
        }
        banner->addEventListener(AdEvent::LOADED, this, &AdsAndroid::onBannerLoaded);
        banner->addEventListener(AdEvent::LOAD_FAILED, this, &AdsAndroid::onBannerFailed);
        banner->load();
    } catch (const std::exception& e) {
        runtime::trace(std::string("adverts: ") + e.what());
    }
}

void AdsAndroid::onVideoStatus(Event* e) {
    std::string code = e ? e->data.value("code", std::string()) : std::string();
    if (code.find("AdFinished") == std::string::npos) return;
    FXSounds::setVol("Melo", 0);
    if (!videoID.empty()) ExternalLinks::open(ExternalLinks::videoPage(videoID));
}

void AdsAndroid::onInterstitialClosed(Event*) {
    if (Main::_instance) Main::_instance->interstitialFinished();
}

void AdsAndroid::onBannerLoaded(Event*) {
    retryPause = kFirstRetry;
    if (banner) BannerPlacement::place(*banner);
}

void AdsAndroid::onBannerFailed(Event*) {
    // a banner that cannot load (no connection) is asked again later, not in a tight loop
    double pause = retryPause;
    retryPause = std::min(retryPause * 2, kLongestRetry);
    runtime::Tween::delayedCall(
        pause,
        [this] {
            if (banner) banner->load();
        },
        this);
}

}  // namespace quorvel::ads
