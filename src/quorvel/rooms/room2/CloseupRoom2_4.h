#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room2;
}

namespace quorvel::rooms::room2 {

// The box on the floor: its cover, and key half 2 inside.
class CloseupRoom2_4 : public Closeup<CloseupRoom2_4, Room2> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room2::CloseupRoom2_4";
    CloseupRoom2_4();

    Clip cover{this, "cover"}, key{this, "key"};

    void onCoverClick();
    void onKeyClick();
};

}  // namespace quorvel::rooms::room2
