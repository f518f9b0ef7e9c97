#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room14;
}

namespace quorvel::rooms::room14 {

// The glass case with the plant, and the lab's exit door.
class CloseupRoom14_3 : public Closeup<CloseupRoom14_3, Room14> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room14::CloseupRoom14_3";
    CloseupRoom14_3();

    Spot plant_btn{this, "plant_btn"}, exit_btn{this, "exit_btn"};
    Clip cut_flowers{this, "cut_flowers"}, glass_up{this, "glass_up"}, door_open{this, "door_open"};

    bool plantCut() const { return cut_; }

    void collectPlant();
    // The door: once the container has been taken, the room ends with the inventory still frozen.
    void roomComplete();

private:
    bool cut_ = false;
};

}  // namespace quorvel::rooms::room14
