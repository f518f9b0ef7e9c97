#pragma once
#include "runtime/MovieClip.h"

namespace quorvel::ui {

class MoreMenu : public runtime::MovieClip {
public:
    MoreMenu();
};

}  // namespace quorvel::ui
