#pragma once
#include <memory>

#include "runtime/DisplayObject.h"

namespace runtime {
class AdBanner;
class AdInterstitial;
}  // namespace runtime

namespace quorvel::ads {

// The advert glue on iOS: video adverts, the interstitial and the banner. Draws nothing.
class AdsIOS : public runtime::Container {
public:
    AdsIOS();
    static std::shared_ptr<runtime::AdInterstitial> interstitial;
    static std::shared_ptr<runtime::AdBanner> banner;
    static void resetStatics();

private:
    void onVideoStatus(runtime::Event* e);
    void onInterstitialClosed(runtime::Event* e);
    void onBannerLoaded(runtime::Event* e);
    void onBannerFailed(runtime::Event* e);
};

}  // namespace quorvel::ads
