#pragma once
#include <memory>

#include "runtime/MovieClip.h"

namespace quorvel::ui {

// The how-to-play picture, opened from the options screen.
class HowToPlay : public runtime::MovieClip {
public:
    HowToPlay();
    std::shared_ptr<runtime::DisplayObject> back;

private:
    void onAdded(runtime::Event* e);
    void onBack(runtime::Event* e);
};

}  // namespace quorvel::ui
