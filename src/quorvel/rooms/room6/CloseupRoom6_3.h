#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room6;
}

namespace quorvel::rooms::room6 {

// The garage door. The way out lies behind the closed door, which takes its taps
// until the car is started.
class CloseupRoom6_3 : public Closeup<CloseupRoom6_3, Room6> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room6::CloseupRoom6_3";
    CloseupRoom6_3();

    Clip bg{this, "bg"}, door{this, "door"};
    Spot open_door{this, "open_door"};

    void onOpenDoor();
};

}  // namespace quorvel::rooms::room6
