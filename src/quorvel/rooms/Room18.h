#pragma once
#include <memory>

#include "quorvel/rooms/Scene.h"

namespace quorvel::rooms {

class RewardAnimation;

// Chapter 18, "Military Hangar": a vintage war plane towed out by a jeep that
// has to be repaired, started and hooked to it, through a door opened from
// its panel. Six conditions, fed by many actions, end the room.
class Room18 : public Scene<Room18> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.Room18";
    Room18();

    bool jeepStarted = false;
    bool jeepHooked = false;

    Spot exit_btn{this, "exit_btn"}, rope_btn{this, "rope_btn"};
    Clip animation{this, "animation"}, room18Target{this, "animation.room18Target"};
    Clip fuses{this, "fuses"}, car_jack{this, "car_jack"}, car_jack_down{this, "car_jack_down"},
        car_jack_up{this, "car_jack_up"}, jeep_down{this, "jeep_down"}, jeep_up{this, "jeep_up"},
        shadow1_up{this, "shadow1_up"}, tyre_back_down{this, "tyre_back_down"}, back_tyre_up{this, "back_tyre_up"},
        front_tyre{this, "front_tyre"}, spare_down{this, "spare_down"}, spare_up{this, "spare_up"},
        rope_down{this, "rope_down"}, rope_up{this, "rope_up"}, safe_open{this, "safe_open"}, cover{this, "cover"},
        door_closed{this, "door_closed"};

    // After every action that may complete a condition: once all six hold, the
    // plane is handed over on the bare scene.
    void checkComplete();
    // The scene's tow spot.
    void onRopeBtn();

    bool roomComplete() const { return roomComplete_; }
    const std::shared_ptr<RewardAnimation>& reward() const { return reward_; }

protected:
    void startState() override;
    std::vector<BackLayer> backLayers() override;

private:
    bool allDone() const;
    void onExitBtn();

    bool roomComplete_ = false;
    std::shared_ptr<RewardAnimation> reward_;
};

}  // namespace quorvel::rooms
