#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room2;
}

namespace quorvel::rooms::room2 {

// The window: shut until the gem is taken, then the way out.
class CloseupRoom2_5 : public Closeup<CloseupRoom2_5, Room2> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room2::CloseupRoom2_5";
    CloseupRoom2_5();

    Clip open{this, "open"};

    void onOpenClick();
};

}  // namespace quorvel::rooms::room2
