#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room1;
}  // namespace quorvel::rooms

namespace quorvel::rooms::room1 {

// The club's door: once open, the way out.
class CloseupRoom1_4 : public Closeup<CloseupRoom1_4, Room1> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room1::CloseupRoom1_4";
    CloseupRoom1_4();

    Clip door_open{this, "door_open"};

    void onDoorClick();
};

}  // namespace quorvel::rooms::room1
