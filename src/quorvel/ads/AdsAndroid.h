#pragma once
#include <memory>
#include <string>

#include "runtime/DisplayObject.h"

namespace runtime {
class AdBanner;
class AdInterstitial;
class VideoAdClient;
}  // namespace runtime

namespace quorvel::ads {

// The advert glue on every system but iOS; creates nothing in the Amazon build. Draws nothing.
class AdsAndroid : public runtime::Container {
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

private:
    void createAds();
    void onVideoStatus(runtime::Event* e);
    void onInterstitialClosed(runtime::Event* e);
    void onBannerLoaded(runtime::Event* e);
    void onBannerFailed(runtime::Event* e);
};

}  // namespace quorvel::ads
