#pragma once
#include "runtime/MovieClip.h"

namespace quorvel::ui {

class EndScreen : public runtime::MovieClip {
public:
    EndScreen();
};

}  // namespace quorvel::ui
