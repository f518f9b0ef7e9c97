#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class RewardAnimation;
class Room10;
}  // namespace quorvel::rooms

namespace quorvel::rooms::room10 {

// The safe behind the secret door: the dial goes into it, the handle opens it,
// and the mask inside is the room's target.
class CloseupRoom10_7 : public Closeup<CloseupRoom10_7, Room10> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room10::CloseupRoom10_7";
    CloseupRoom10_7();

    Clip secretDoor{this, "secretDoor"}, safeClosed{this, "safeClosed"}, dial1{this, "dial1"}, dial2{this, "dial2"},
        maskItem{this, "maskItem"}, animation{this, "animation"}, room10Target{this, "animation.room10Target"};
    Spot dialTapArea{this, "dialTapArea"};

    // the lever is pulled: the door swings away and the safe's dial area wakes
    void openSecretDoor();
    void onDialTapArea();
    // the handle's sequence is done
    void puzzleComplete();
    void takeMask();

    const std::shared_ptr<RewardAnimation>& reward() const { return reward_; }

private:
    void openSafe();

    bool safeOpen_ = false, handleDone_ = false, maskTaken_ = false;
    std::shared_ptr<RewardAnimation> reward_;
};

}  // namespace quorvel::rooms::room10
