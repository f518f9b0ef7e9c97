/*
 * Makes the video client, interstitial and banner for one platform and connects their events to
 * the handlers. The platform class calls createAdverts and keeps what it returns; load and close
 * events then come back here or to its overrides.
 */
#include "quorvel/ads/AdsGlue.h"

#include "quorvel/Main.h"
#include "quorvel/Settings.h"
#include "runtime/Ads.h"
#include "runtime/Runtime.h"
#include "runtime/Trace.h"

namespace quorvel::ads {

using runtime::AdEvent;
using runtime::Event;

void AdsGlue::placeBanner(runtime::AdBanner& banner) {
    auto& device = runtime::Runtime::get().device();
    double w = device.screenWidth, h = device.screenHeight;
    banner.show();
    // On a 1024 by 768 screen a 320 by 50 creative lands at x 352, y 718.
    if (banner.width() != banner.creativeWidth()) {
        banner.setWidth(banner.creativeWidth());
        banner.setHeight(banner.creativeHeight());
        banner.setX((w - banner.creativeWidth()) / 2);
        banner.setY(h - banner.creativeHeight());
    } else {
        banner.setX((w - banner.width()) / 2);
        banner.setY(h - banner.height());
    }
}

// Returns whatever was made before a failure: if the interstitial throws, the video client is
// still returned and the other two are null.
AdsGlue::Adverts AdsGlue::createAdverts(const std::string& platform) {
    Adverts made;
    auto* service = runtime::Runtime::get().service<runtime::AdService>();
    if (!service) {
        runtime::trace("no advert service");
        return made;
    }
    // For "ios" the zone is looked up as "ads.ios.videoZoneId"; an identifier that is not set
    // reads as an empty string.
    std::string key = "ads." + platform + ".";
    try {
        std::string zone = Settings::text(key + "videoZoneId");
        made.video = service->createVideoClient();
        Main::videoAdClient = made.video;
        Main::zoneId = zone;
        if (made.video && made.video->supported()) {
            // Listeners are attached before configure and load, so an event raised during those
            // calls is not missed. The handler is virtual, so the platform's override runs.
            made.video->addEventListener(AdEvent::STATUS, this, &AdsGlue::onVideoStatus);
            made.video->configure("1.0", Settings::text(key + "videoAppId"), zone);
        }

        made.interstitial = service->createInterstitial(Settings::text(key + "interstitialUnit"));
        if (made.interstitial) {
            made.interstitial->addEventListener(AdEvent::CLOSED, this, &AdsGlue::onInterstitialClosed);
            made.interstitial->load();
        }

        made.banner = service->createBanner(Settings::text(key + "bannerUnit"), kBannerWidth, kBannerHeight);
        if (!made.banner) {
            runtime::trace("no banner");
            return made;
        }
        made.banner->addEventListener(AdEvent::LOADED, this, &AdsGlue::onBannerLoaded);
        made.banner->addEventListener(AdEvent::LOAD_FAILED, this, &AdsGlue::onBannerFailed);
        made.banner->load();
    } catch (const std::exception& e) {
        runtime::trace(std::string("adverts: ") + e.what());
    }
    return made;
}

void AdsGlue::onBannerLoaded(Event* e) {
    // A null event or a target that is not a banner is ignored.
    if (auto* banner = e ? dynamic_cast<runtime::AdBanner*>(e->target) : nullptr) placeBanner(*banner);
}

void AdsGlue::onInterstitialClosed(Event*) {
    if (Main::_instance) Main::_instance->interstitialFinished();
}

}  // namespace quorvel::ads
