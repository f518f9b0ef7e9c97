#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room11;
}

namespace quorvel::rooms::room11 {

// The exit door; it opens once the life form is taken.
class CloseupRoom11_5 : public Closeup<CloseupRoom11_5, Room11> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room11::CloseupRoom11_5";
    CloseupRoom11_5();

    Spot exit_btn{this, "exit_btn"};
    Clip door_closed{this, "door_closed"};

    void onDorrClick();
};

}  // namespace quorvel::rooms::room11
