#pragma once
#include <memory>

#include "runtime/MovieClip.h"

namespace quorvel::rooms {
class RewardAnimation;
}

namespace quorvel::rooms::room1 {

// The chest of drawers: the lens handle on top, lens piece 3 in drawer 2 and the
// cigars in drawer 1, which only the key opens.
class CloseupRoom1_2 : public runtime::MovieClip {
public:
    CloseupRoom1_2();
    std::shared_ptr<runtime::MovieClip> lupe_handle, btn_drawer, drawer2_open, drawer1_open, lupa, cigarrets, animation;
    std::shared_ptr<runtime::DisplayObject> room1Target;

    void onHandleClick(runtime::Event* e);
    void onDrawerClick(runtime::Event* e);
    void onLupaClick(runtime::Event* e);
    void onCigarsClick(runtime::Event* e);

private:
    std::shared_ptr<RewardAnimation> reward_;
};

}  // namespace quorvel::rooms::room1
