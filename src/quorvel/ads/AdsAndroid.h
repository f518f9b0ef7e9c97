#pragma once
#include "runtime/DisplayObject.h"

namespace quorvel::ads {

// The advert glue; draws nothing.
class AdsAndroid : public runtime::Container {
public:
    AdsAndroid();
    static void resetStatics();
};

}  // namespace quorvel::ads
