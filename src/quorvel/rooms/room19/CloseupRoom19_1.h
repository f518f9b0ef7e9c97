#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room19;
}

namespace quorvel::rooms::room19 {

class CompassPuzzle;

// The helm: the ignition with its detail view, the mooring rope and the compass.
// Three of the four departure steps are done here.
class CloseupRoom19_1 : public Closeup<CloseupRoom19_1, Room19> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room19::CloseupRoom19_1";
    CloseupRoom19_1();

    Spot compass_puzzle_btn{this, "compass_puzzle_btn"}, key_closeup_btn{this, "key_closeup_btn"},
        rope_btn{this, "rope_btn"};
    Clip key_off{this, "key_off"}, key_on{this, "key_on"}, engine_on{this, "engine_on"},
        steering_unlocked{this, "steering_unlocked"}, route_set{this, "route_set"}, rope{this, "rope"},
        lever_on{this, "lever_on"}, puzzle_end{this, "puzzle_end"};
    // ignition view
    Clip key_closeup{this, "key_closeup"};
    Spot key_btn{this, "key_closeup.key_btn"};
    Clip ignition_key_off{this, "key_closeup.key_off"}, ignition_key_on{this, "key_closeup.key_on"};

    std::shared_ptr<CompassPuzzle> compassPzl;

    void showCompass();
    void showKeyCloseup();
    void insertKey();
    void startEngine();
    void cutRope();
    // called by the compass puzzle once the route is set
    void compassSet();
};

}  // namespace quorvel::rooms::room19
