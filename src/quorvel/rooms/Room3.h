#pragma once
#include "quorvel/rooms/Scene.h"

namespace quorvel::rooms {

// Chapter 3, the reception: a glass cabinet with a folder and a key card, a
// painting of six turning tiles with a safe behind it, the exit door, a
// reception desk and a flower table with a vase and a card slot.
class Room3 : public Scene<Room3> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.Room3";
    Room3();

    Clip flowers{this, "flowers"}, vase{this, "vase"}, glass_not_broken{this, "glass_not_broken"}, card{this, "card"},
        folder_open{this, "folder_open"}, painting_open{this, "painting_open"}, safe_open{this, "safe_open"},
        door_open{this, "door_open"};

protected:
    void startState() override;
    std::vector<BackLayer> backLayers() override;
};

}  // namespace quorvel::rooms
