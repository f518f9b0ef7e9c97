#include "quorvel/ads/AdsAndroid.h"

namespace quorvel::ads {

AdsAndroid::AdsAndroid() {}
void AdsAndroid::resetStatics() {}

}  // namespace quorvel::ads
