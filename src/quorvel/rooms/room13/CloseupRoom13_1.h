/*
 * Declares the closeup whose single clip, the spear, is picked up as Room13Spear, the item
 * CloseupRoom13_2 wants selected at its keyhole.
 */
#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room13;
}

namespace quorvel::rooms::room13 {

// The spear on its wall mount.
class CloseupRoom13_1 : public Closeup<CloseupRoom13_1, Room13> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room13::CloseupRoom13_1";
    CloseupRoom13_1();

    Clip spear{this, "spear"};

    void onSpearClick() { pickUp(*spear, "Room13Spear", 666, 280); }
};

}  // namespace quorvel::rooms::room13
