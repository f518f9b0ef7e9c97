#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room3;
}

namespace quorvel::rooms::room3 {

// The reception desk: a view to look at, with nothing to take or use.
class CloseupRoom3_3 : public Closeup<CloseupRoom3_3, Room3> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room3::CloseupRoom3_3";
    CloseupRoom3_3();
};

}  // namespace quorvel::rooms::room3
