#pragma once
#include "quorvel/rooms/Scene.h"

namespace quorvel::rooms {

// Chapter 15, the exhibition hall: a couch with a locked bag, the electricity
// panel, a strange object under a glass dome, the control desk, a drawer, two
// light spots and the lightning machine that frees the object.
class Room15 : public Scene<Room15> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.Room15";
    Room15();

    Clip glass{this, "glass"}, object_locked{this, "object_locked"}, object_free{this, "object_free"},
        rays1{this, "rays1"}, electricity_on{this, "electricity_on"}, drawer_open{this, "drawer_open"},
        item_zapped{this, "item_zapped"}, object_free_hand{this, "object_free_hand"}, forcefield{this, "forcefield"};

protected:
    void startState() override;
    std::vector<BackLayer> backLayers() override;

private:
    void lightsOff(runtime::Event* e);
};

}  // namespace quorvel::rooms
