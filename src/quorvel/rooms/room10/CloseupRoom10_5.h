/*
 * Declares the stand's closeup, whose two clips are used one after the other: the closed door
 * first, then the talisman it uncovers.
 */
#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room10;
}

namespace quorvel::rooms::room10 {

// The stand: its door opens on talisman 2.
class CloseupRoom10_5 : public Closeup<CloseupRoom10_5, Room10> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room10::CloseupRoom10_5";
    CloseupRoom10_5();

    Clip closed{this, "closed"}, talisman{this, "talisman"};

    void openStand();
    void collectTalisman();
};

}  // namespace quorvel::rooms::room10
