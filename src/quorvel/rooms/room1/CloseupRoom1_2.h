#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room1;
class RewardAnimation;
}  // namespace quorvel::rooms

namespace quorvel::rooms::room1 {

// The chest of drawers: the lens handle on top, lens piece 3 in drawer 2 and the
// cigars in drawer 1, which only the key opens.
class CloseupRoom1_2 : public Closeup<CloseupRoom1_2, Room1> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room1::CloseupRoom1_2";
    CloseupRoom1_2();

    Clip lupe_handle{this, "lupe_handle"}, btn_drawer{this, "btn_drawer"}, drawer2_open{this, "drawer2_open"},
        drawer1_open{this, "drawer1_open"}, lupa{this, "lupa"}, cigarrets{this, "cigarrets"},
        animation{this, "animation"};
    Spot room1Target{this, "animation.room1Target"};

    void onHandleClick();
    void onDrawerClick();
    void onLupaClick();
    void onCigarsClick();

private:
    std::shared_ptr<RewardAnimation> reward_;
};

}  // namespace quorvel::rooms::room1
