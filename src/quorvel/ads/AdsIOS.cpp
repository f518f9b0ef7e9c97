/*
 * Keeps the interstitial and banner in statics and only traces video status and banner failures,
 * without a retry.
 */
#include "quorvel/ads/AdsIOS.h"

#include "runtime/Ads.h"
#include "runtime/Trace.h"

namespace quorvel::ads {

std::shared_ptr<runtime::AdInterstitial> AdsIOS::interstitial;
std::shared_ptr<runtime::AdBanner> AdsIOS::banner;

void AdsIOS::resetStatics() {
    interstitial.reset();
    banner.reset();
}

AdsIOS::AdsIOS() {
    // The video client is not kept here; createAdverts has already stored it in
    // Main::videoAdClient.
    auto made = createAdverts("ios");
    interstitial = made.interstitial;
    banner = made.banner;
}

void AdsIOS::onVideoStatus(runtime::Event* e) {
    // the walkthrough video is already open in its web view
    runtime::trace("video advert: " + (e ? e->data.value("code", std::string()) : std::string()));
}

void AdsIOS::onBannerFailed(runtime::Event*) { runtime::trace("banner failed to load"); }

}  // namespace quorvel::ads
