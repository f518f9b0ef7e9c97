#pragma once
#include "quorvel/rooms/Scene.h"

namespace quorvel::rooms {

// Chapter 9, the old tower: a chest with a wheel lock, a window and a vent, two
// vases below a rusty shield, a caged sword behind a lock and a valve board, a
// hammer in a corner, and the main door.
class Room9 : public Scene<Room9> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.Room9";
    Room9();

    Clip key{this, "key"}, chest_open{this, "chest_open"}, vent_cover{this, "vent_cover"}, element1{this, "element1"},
        element2{this, "element2"}, delva1{this, "delva1"}, delva2{this, "delva2"}, delva1_br{this, "delva1_br"},
        delva2_br{this, "delva2_br"}, brush{this, "brush"}, cage_door_open{this, "cage_door_open"},
        main_door_open{this, "main_door_open"}, sword{this, "sword"};

protected:
    void startState() override;
    std::vector<BackLayer> backLayers() override;
};

}  // namespace quorvel::rooms
