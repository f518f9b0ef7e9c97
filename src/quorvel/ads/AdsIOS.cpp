#include "quorvel/ads/AdsIOS.h"

#include "quorvel/Main.h"
#include "quorvel/Settings.h"
#include "quorvel/ads/BannerPlacement.h"
#include "runtime/Ads.h"
#include "runtime/Runtime.h"
#include "runtime/Trace.h"

namespace quorvel::ads {

using runtime::AdEvent;
using runtime::Event;

std::shared_ptr<runtime::AdInterstitial> AdsIOS::interstitial;
std::shared_ptr<runtime::AdBanner> AdsIOS::banner;

void AdsIOS::resetStatics() {
    interstitial.reset();
    banner.reset();
}

AdsIOS::AdsIOS() {
    auto* service = runtime::Runtime::get().service<runtime::AdService>();
    if (!service) {
        runtime::trace("no advert service");
        return;
    }
    try {
        std::string zone = Settings::text("ads.ios.videoZoneId");
        auto client = service->createVideoClient();
        Main::videoAdClient = client;
        Main::zoneId = zone;
        if (client && client->supported()) {
            client->addEventListener(AdEvent::STATUS, this, &AdsIOS::onVideoStatus);
            client->configure("1.0", Settings::text("ads.ios.videoAppId"), zone);
        }

        interstitial = service->createInterstitial(Settings::text("ads.ios.interstitialUnit"));
        if (interstitial) {
            interstitial->addEventListener(AdEvent::CLOSED, this, &AdsIOS::onInterstitialClosed);
            interstitial->load();
        }

        banner = service->createBanner(Settings::text("ads.ios.bannerUnit"), BannerPlacement::kWidth,
                                       BannerPlacement::kHeight);
        if (!banner) {
            runtime::trace("no banner");
            return;
        }
        banner->addEventListener(AdEvent::LOADED, this, &AdsIOS::onBannerLoaded);
        banner->addEventListener(AdEvent::LOAD_FAILED, this, &AdsIOS::onBannerFailed);
        banner->load();
    } catch (const std::exception& e) {
        runtime::trace(std::string("adverts: ") + e.what());
    }
}

void AdsIOS::onVideoStatus(Event* e) {
    // the walkthrough video is already open in its web view
    runtime::trace("video advert: " + (e ? e->data.value("code", std::string()) : std::string()));
}

void AdsIOS::onInterstitialClosed(Event*) {
    if (Main::_instance) Main::_instance->interstitialFinished();
}

void AdsIOS::onBannerLoaded(Event*) {
    if (banner) BannerPlacement::place(*banner);
}

void AdsIOS::onBannerFailed(Event*) { runtime::trace("banner failed to load"); }

}  // namespace quorvel::ads
