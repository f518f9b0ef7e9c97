#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room4;
}

namespace quorvel::rooms::room4 {

// The chest of drawers: its drawer opens at a tap and holds the first part.
class CloseupRoom4_3 : public Closeup<CloseupRoom4_3, Room4> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room4::CloseupRoom4_3";
    CloseupRoom4_3();

    Spot btn_drawer{this, "btn_drawer"};
    Clip open_drawer{this, "open_drawer"}, part{this, "part"};

    void onDrawerClick();
};

}  // namespace quorvel::rooms::room4
