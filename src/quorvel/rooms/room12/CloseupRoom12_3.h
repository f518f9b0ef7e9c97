#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room12;
}

namespace quorvel::rooms::room12 {

// A look at the pool, with nothing to tap; it drains with the pump panel.
class CloseupRoom12_3 : public Closeup<CloseupRoom12_3, Room12> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room12::CloseupRoom12_3";
    CloseupRoom12_3();

    Clip bg{this, "bg"}, water{this, "water"};
};

}  // namespace quorvel::rooms::room12
