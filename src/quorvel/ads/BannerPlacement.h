#pragma once

namespace runtime {
class AdBanner;
}

namespace quorvel::ads {

// Where a loaded banner goes on both platforms: shown, centred at the bottom
// edge of the full screen, over the game, at the size of its creative.
class BannerPlacement {
public:
    static constexpr double kWidth = 320, kHeight = 50;  // the standard banner
    static void place(runtime::AdBanner& banner);
};

}  // namespace quorvel::ads
