#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room8;
}

namespace quorvel::rooms::room8 {

// The side table with the knife.
class CloseupRoom8_3 : public Closeup<CloseupRoom8_3, Room8> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room8::CloseupRoom8_3";
    CloseupRoom8_3();

    Clip knife{this, "knife"};

    void takeKnife();
};

}  // namespace quorvel::rooms::room8
