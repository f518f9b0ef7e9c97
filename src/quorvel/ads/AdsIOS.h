#pragma once
#include "runtime/DisplayObject.h"

namespace quorvel::ads {

// The advert glue; draws nothing.
class AdsIOS : public runtime::Container {
public:
    AdsIOS();
    static void resetStatics();
};

}  // namespace quorvel::ads
