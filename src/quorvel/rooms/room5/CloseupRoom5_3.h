#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room5;
}

namespace quorvel::rooms::room5 {

// The box of matches on the cabinet.
class CloseupRoom5_3 : public Closeup<CloseupRoom5_3, Room5> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room5::CloseupRoom5_3";
    CloseupRoom5_3();

    Clip matches{this, "matches"};

    void onMatchesClick();
};

}  // namespace quorvel::rooms::room5
