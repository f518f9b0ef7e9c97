#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room1;
}  // namespace quorvel::rooms

namespace quorvel::rooms::room1 {

// The rug, with the first lens piece under it.
class CloseupRoom1_1 : public Closeup<CloseupRoom1_1, Room1> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room1::CloseupRoom1_1";
    CloseupRoom1_1();

    Clip carpet{this, "carpet"}, lupa{this, "lupa"};

    void onCarpetClick();
    void onLupaClick();
};

}  // namespace quorvel::rooms::room1
