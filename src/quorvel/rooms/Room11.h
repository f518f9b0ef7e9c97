#pragma once
#include "quorvel/rooms/Scene.h"

namespace quorvel::rooms {

// Chapter 11, the nuclear wasteland: a car, an electrical panel with a caged
// life form, a hose socket with a bucket stand, a junk pile, a water tap and the exit.
class Room11 : public Scene<Room11> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.Room11";
    Room11();

    Clip trunk_open{this, "trunk_open"}, hose_on{this, "hose_on"}, bucket_acid{this, "bucket_acid"},
        bucket_water{this, "bucket_water"}, door_closed{this, "door_closed"};

protected:
    void startState() override;
    std::vector<BackLayer> backLayers() override;
};

}  // namespace quorvel::rooms
