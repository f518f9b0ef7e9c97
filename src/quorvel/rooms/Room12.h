#pragma once
#include "quorvel/rooms/Scene.h"

namespace quorvel::rooms {

// Chapter 12, "Country Retreat": a house with a pool. The painting behind its
// glass is cracked by a tone from the TV and broken with a pipe; the drawer's
// knob lock gives the screwdriver for the pool panel's bolts.
class Room12 : public Scene<Room12> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.Room12";
    Room12();

    Clip cover{this, "cover"}, water{this, "water"};

protected:
    void startState() override;
    std::vector<BackLayer> backLayers() override;
};

}  // namespace quorvel::rooms
