/*
 * Shows a banner, gives it the size of its creative if the widths differ, and centres it at the
 * bottom: 320 by 50 on an 800 by 600 screen goes to x 240, y 550.
 */
#include "quorvel/ads/BannerPlacement.h"

#include "runtime/Ads.h"
#include "runtime/Runtime.h"

namespace quorvel::ads {

void BannerPlacement::place(runtime::AdBanner& banner) {
    auto& device = runtime::Runtime::get().device();
    double w = device.screenWidth, h = device.screenHeight;
    banner.show();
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

}  // namespace quorvel::ads
