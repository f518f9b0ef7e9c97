#pragma once
#include <memory>

#include "runtime/MovieClip.h"

namespace quorvel::rooms::room1 {

// The club's door: once open, the way out.
class CloseupRoom1_4 : public runtime::MovieClip {
public:
    CloseupRoom1_4();
    std::shared_ptr<runtime::MovieClip> door_open;

    void onDoorClick(runtime::Event* e);
};

}  // namespace quorvel::rooms::room1
