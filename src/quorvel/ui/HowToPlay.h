#pragma once
#include "runtime/MovieClip.h"

namespace quorvel::ui {

class HowToPlay : public runtime::MovieClip {
public:
    HowToPlay();
};

}  // namespace quorvel::ui
