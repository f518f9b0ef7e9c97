#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room10;
}

namespace quorvel::rooms::room10 {

// The stand seen from the telescope's side, with the star chart pinned beside it.
class CloseupRoom10_10 : public Closeup<CloseupRoom10_10, Room10> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room10::CloseupRoom10_10";
    CloseupRoom10_10();

    Spot btn5{this, "btn5"};
    Clip standclosed{this, "standclosed"}, talisman{this, "talisman"};

    void showStand();
};

}  // namespace quorvel::rooms::room10
