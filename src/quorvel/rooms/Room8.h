#pragma once
#include "quorvel/rooms/Scene.h"

namespace quorvel::rooms {

// Chapter 8, the performance hall: a notes board and a locked piano, a
// chandelier high above the floor, a knife on a side table, and the stage
// curtain with glue and a ladder beside it.
class Room8 : public Scene<Room8> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.Room8";
    Room8();

    Clip ladder1{this, "ladder1"}, ladder2{this, "ladder2"}, curtain_cut{this, "curtain_cut"};

protected:
    void startState() override;
    std::vector<BackLayer> backLayers() override;
};

}  // namespace quorvel::rooms
