#pragma once
#include <memory>

#include "runtime/MovieClip.h"

namespace quorvel::rooms::room11 {

// The water tap that fills the empty water bucket.
class CloseupRoom11_4 : public runtime::MovieClip {
public:
    CloseupRoom11_4();

    std::shared_ptr<runtime::DisplayObject> water_btn;

    void fillBucket(runtime::Event* e);

private:
    bool filled_ = false;
};

}  // namespace quorvel::rooms::room11
