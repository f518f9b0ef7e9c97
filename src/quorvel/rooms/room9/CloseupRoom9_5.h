#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room9;
}

namespace quorvel::rooms::room9 {

// The corner where the hammer lies.
class CloseupRoom9_5 : public Closeup<CloseupRoom9_5, Room9> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room9::CloseupRoom9_5";
    CloseupRoom9_5();

    Clip hammer{this, "hammer"};

    void takeHammer();
};

}  // namespace quorvel::rooms::room9
