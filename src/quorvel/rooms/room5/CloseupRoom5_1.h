#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room5;
}

namespace quorvel::rooms::room5 {

// The side table with the can of lighter fluid.
class CloseupRoom5_1 : public Closeup<CloseupRoom5_1, Room5> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room5::CloseupRoom5_1";
    CloseupRoom5_1();

    Clip fluid{this, "fluid"};

    void onFluidClick();
};

}  // namespace quorvel::rooms::room5
