#include "quorvel/ads/AdsIOS.h"

namespace quorvel::ads {

AdsIOS::AdsIOS() {}
void AdsIOS::resetStatics() {}

}  // namespace quorvel::ads
