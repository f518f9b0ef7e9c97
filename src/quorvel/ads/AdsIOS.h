#pragma once
#include <memory>

#include "quorvel/ads/AdsGlue.h"

namespace quorvel::ads {

// The advert glue on iOS: video adverts, the interstitial and the banner.
class AdsIOS : public AdsGlue {
public:
    AdsIOS();
    static std::shared_ptr<runtime::AdInterstitial> interstitial;
    static std::shared_ptr<runtime::AdBanner> banner;
    static void resetStatics();

protected:
    void onVideoStatus(runtime::Event* e) override;
    void onBannerFailed(runtime::Event* e) override;
};

}  // namespace quorvel::ads
