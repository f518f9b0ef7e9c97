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

// What the advert glue of both platforms shares: the three adverts made from
// the platform's identifiers, the interstitial's close leading back into the
// game, and the banner's place. Draws nothing.
class AdsGlue : public runtime::Container {
public:
    static constexpr double kBannerWidth = 320, kBannerHeight = 50;  // the standard banner
    // Shown, centred at the bottom edge of the full screen, at the size of its creative.
    static void placeBanner(runtime::AdBanner& banner);

protected:
    struct Adverts {
        std::shared_ptr<runtime::VideoAdClient> video;
        std::shared_ptr<runtime::AdInterstitial> interstitial;
        std::shared_ptr<runtime::AdBanner> banner;  // null when none could be made
    };
    // Makes and loads the adverts of "ads.<platform>.*"; sets Main's video client and zone.
    Adverts createAdverts(const std::string& platform);

    virtual void onVideoStatus(runtime::Event* e) = 0;
    virtual void onBannerFailed(runtime::Event* e) = 0;
    virtual void onBannerLoaded(runtime::Event* e);

private:
    void onInterstitialClosed(runtime::Event* e);
};

}  // namespace quorvel::ads
