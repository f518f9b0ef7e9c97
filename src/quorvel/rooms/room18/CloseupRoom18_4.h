#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room18;
}

namespace quorvel::rooms::room18 {

class IgnitionPuzzle;

// The jeep: its spare tyre (later the tow hook), the jack spot, the two tyre
// mounts and the cockpit with the ignition.
class CloseupRoom18_4 : public Closeup<CloseupRoom18_4, Room18> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room18::CloseupRoom18_4";
    CloseupRoom18_4();

    std::shared_ptr<IgnitionPuzzle> ignitionPzl;
    bool jeepLifted = false;

    Spot spare_tyre_btn{this, "spare_tyre_btn"}, car_jack_btn{this, "car_jack_btn"}, back_tyre_btn{this, "back_tyre_btn"},
        front_tyre_btn{this, "front_tyre_btn"}, cockpit_btn{this, "cockpit_btn"};
    Clip jeep_down{this, "jeep_down"}, jeep_up{this, "jeep_up"}, tyre_back_down{this, "tyre_back_down"},
        tyre1_back_up{this, "tyre1_back_up"}, tyre2_back_up{this, "tyre2_back_up"}, tyre_front{this, "tyre_front"},
        spare_down{this, "spare_down"}, spare_up{this, "spare_up"}, rope_down{this, "rope_down"},
        rope_up{this, "rope_up"}, car_jack_down{this, "car_jack_down"}, car_jack_up{this, "car_jack_up"},
        door_closed{this, "door_closed"};

    void showIgnition();
    void collectSpare();
    void hookRope();
    void placeJack();
    void liftJeep();
    void removeJack();
    void collectFlatTyre();
    void mountBackTyre();
    void mountFrontTyre();

    bool spareCollected() const { return spareCollected_; }

private:
    // The pumped-up tyre selected, if any, put on: shown here and in the scene.
    static bool fitTyre(runtime::DisplayObject& here, runtime::DisplayObject& inScene);

    bool spareCollected_ = false;
};

}  // namespace quorvel::rooms::room18
