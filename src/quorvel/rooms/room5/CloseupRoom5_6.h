#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room5;
}

namespace quorvel::rooms::room5 {

// The exit door, open once the book is taken: the way out.
class CloseupRoom5_6 : public Closeup<CloseupRoom5_6, Room5> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room5::CloseupRoom5_6";
    CloseupRoom5_6();

    Clip door_open{this, "door_open"};

    void onDoorClick();
};

}  // namespace quorvel::rooms::room5
