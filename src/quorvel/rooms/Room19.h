#pragma once
#include <memory>

#include "quorvel/rooms/Scene.h"

namespace quorvel::rooms {

class RewardAnimation;

// Chapter 19, "Sun Harbor": a yacht at its mooring. It leaves once four
// departure steps are done, in any order: the engine started, the rope cut, the
// route set on the compass and the steering unlocked.
class Room19 : public Scene<Room19> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.Room19";
    Room19();

    Spot exit_btn{this, "exit_btn"};
    Clip animation{this, "animation"}, room19Target{this, "animation.room19Target"};
    Clip chest_open{this, "chest_open"}, ignition_key{this, "ignition_key"}, engine_on{this, "engine_on"},
        steering_unlocked{this, "steering_unlocked"}, route_set{this, "route_set"}, rope{this, "rope"},
        cover1{this, "cover1"};

    bool room19Completed = false;

    // The completion check after a departure step: once all four are done, two
    // backs and the yacht handed over. Acts once.
    void room19Complete();
    // room19Complete half a second from now.
    void completeSoon();

    const std::shared_ptr<RewardAnimation>& reward() const { return reward_; }

protected:
    void startState() override;
    std::vector<BackLayer> backLayers() override;

private:
    bool departureReady() const;
    void onExitBtn();

    std::shared_ptr<RewardAnimation> reward_;
};

}  // namespace quorvel::rooms
