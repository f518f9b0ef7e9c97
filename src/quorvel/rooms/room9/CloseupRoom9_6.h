#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room9;
}

namespace quorvel::rooms::room9 {

// The tower's main door, the way out once the sword is taken; the vases and the
// vent seen from there.
class CloseupRoom9_6 : public Closeup<CloseupRoom9_6, Room9> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room9::CloseupRoom9_6";
    CloseupRoom9_6();

    Clip delva1{this, "delva1"}, delva2{this, "delva2"}, delva1_br{this, "delva1_br"}, delva2_br{this, "delva2_br"},
        brush{this, "brush"}, door_open{this, "door_open"}, vent_cover{this, "vent_cover"};
    Spot exit_btn{this, "exit_btn"};

    void leave();
};

}  // namespace quorvel::rooms::room9
