#pragma once
#include <memory>
#include <string>

#include "quorvel/ads/AdsGlue.h"

namespace quorvel::ads {

// The advert glue on every system but iOS; makes nothing in the Amazon build.
class AdsAndroid : public AdsGlue {
public:
    AdsAndroid();
    static std::shared_ptr<runtime::AdInterstitial> interstitial;
    static std::shared_ptr<runtime::VideoAdClient> videoAdClient;
    // The walkthrough video to open once an advert before it is over.
    static std::string videoID;
    static bool adsCreated;
    std::shared_ptr<runtime::AdBanner> banner;

    // Pauses before the next banner load after failures in a row: 2 s, doubling, at most 2 min.
    static constexpr double kFirstRetry = 2, kLongestRetry = 120;
    double retryPause = kFirstRetry;

    static void resetStatics();

protected:
    void onVideoStatus(runtime::Event* e) override;
    void onBannerLoaded(runtime::Event* e) override;
    void onBannerFailed(runtime::Event* e) override;

private:
    void createAds();
};

}  // namespace quorvel::ads
