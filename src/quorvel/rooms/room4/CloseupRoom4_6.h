#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room4;
}

namespace quorvel::rooms::room4 {

// The door out: shut until the sceptre is taken.
class CloseupRoom4_6 : public Closeup<CloseupRoom4_6, Room4> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room4::CloseupRoom4_6";
    CloseupRoom4_6();

    Clip open_door{this, "open_door"};

    void onDoorClick();
};

}  // namespace quorvel::rooms::room4
