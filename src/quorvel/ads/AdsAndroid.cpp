/*
 * Creates the adverts once per process, opens the walkthrough page when a video advert ends, and
 * retries a failed banner with growing pauses.
 */
#include "quorvel/ads/AdsAndroid.h"

#include <algorithm>

#include "quorvel/ExternalLinks.h"
#include "quorvel/FXSounds.h"
#include "quorvel/Main.h"
#include "runtime/Ads.h"
#include "runtime/Tween.h"

namespace quorvel::ads {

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

AdsAndroid::AdsAndroid() { createAds(); }

void AdsAndroid::createAds() {
    // The flag is static: a second instance makes no adverts and its own banner stays null until
    // resetStatics() allows a new set.
    if (adsCreated || Main::IS_AMAZON_STORE) return;
    adsCreated = true;
    auto made = createAdverts("android");
    videoAdClient = made.video;
    interstitial = made.interstitial;
    banner = made.banner;
}

void AdsAndroid::onVideoStatus(Event* e) {
    std::string code = e ? e->data.value("code", std::string()) : std::string();
    // Other status codes are ignored; the page opens only at the end of the advert.
    if (code.find("AdFinished") == std::string::npos) return;
    FXSounds::setVol("Melo", 0);
    if (!videoID.empty()) ExternalLinks::open(ExternalLinks::videoPage(videoID));
}

void AdsAndroid::onBannerLoaded(Event* e) {
    retryPause = kFirstRetry;
    AdsGlue::onBannerLoaded(e);
}

void AdsAndroid::onBannerFailed(Event*) {
    // a banner that cannot load (no connection) is asked again later, not in a tight loop
    double pause = retryPause;
    // The pause is read before it doubles, so failures in a row wait 2, 4, 8, 16, 32, 64 and then
    // 120 seconds; a banner that loads sets it back to 2.
    retryPause = std::min(retryPause * 2, kLongestRetry);
    runtime::Tween::delayedCall(
        pause,
        [this] {
            if (banner) banner->load();
        },
        this);
}

}  // namespace quorvel::ads
