#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room17;
}

namespace quorvel::rooms::room17 {

// The loft's way out; it opens once the sculpture is taken.
class CloseupRoom17_5 : public Closeup<CloseupRoom17_5, Room17> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room17::CloseupRoom17_5";
    CloseupRoom17_5();

    Spot exit_btn{this, "exit_btn"};
    Clip door_closed{this, "door_closed"};

    void onExit();
};

}  // namespace quorvel::rooms::room17
