#pragma once
#include <memory>

#include "runtime/MovieClip.h"

namespace quorvel::rooms::room1 {

// The rug, with the first lens piece under it.
class CloseupRoom1_1 : public runtime::MovieClip {
public:
    CloseupRoom1_1();
    std::shared_ptr<runtime::MovieClip> carpet, lupa;

    void onCarpetClick(runtime::Event* e);
    void onLupaClick(runtime::Event* e);
};

}  // namespace quorvel::rooms::room1
