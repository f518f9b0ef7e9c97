#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class RewardAnimation;
class Room15;
}  // namespace quorvel::rooms

namespace quorvel::rooms::room15 {

// The lightning machine: its hand zaps the locked object free, and the freed
// object is the room's target.
class CloseupRoom15_5 : public Closeup<CloseupRoom15_5, Room15> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room15::CloseupRoom15_5";
    CloseupRoom15_5();

    Spot hand_btn{this, "hand_btn"};
    Clip lightning{this, "lightning"}, object_inactive{this, "object_inactive"}, object_zapped{this, "object_zapped"},
        object_free{this, "object_free"}, forcefield{this, "forcefield"}, animation{this, "animation"},
        room15Target{this, "animation.room15Target"};

    void onHand();
    // the tap on the freed object: the target hand-over
    void handOver();

    const std::shared_ptr<RewardAnimation>& reward() const { return reward_; }

private:
    void startZap();
    void endZap();

    bool zapping_ = false, handedOver_ = false;
    std::shared_ptr<RewardAnimation> reward_;
};

}  // namespace quorvel::rooms::room15
