#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room17;
}

namespace quorvel::rooms::room17 {

// The studio corner: easels and canvases, nothing to take or use.
class CloseupRoom17_2 : public Closeup<CloseupRoom17_2, Room17> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room17::CloseupRoom17_2";
    CloseupRoom17_2();
};

}  // namespace quorvel::rooms::room17
