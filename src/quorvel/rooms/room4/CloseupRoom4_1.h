#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room4;
}

namespace quorvel::rooms::room4 {

// The wall by the fireplace, where a loose handle hangs.
class CloseupRoom4_1 : public Closeup<CloseupRoom4_1, Room4> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room4::CloseupRoom4_1";
    CloseupRoom4_1();

    Clip handle{this, "handle"};

    void onHandleClick();
};

}  // namespace quorvel::rooms::room4
