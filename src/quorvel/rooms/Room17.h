#pragma once
#include "quorvel/rooms/Scene.h"

namespace quorvel::rooms {

// Chapter 17, the art loft: a bedroom with a jigsaw and a locked drawer, a
// studio corner, a safe behind a disk tower and a pin lock, a clock whose
// sliders hold its key, and the exit.
class Room17 : public Scene<Room17> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.Room17";
    Room17();

    // set when the sculpture is taken; the exit door waits for it
    bool room17Complete = false;

    Clip clock_door_closed{this, "clock_door_closed"}, no_key{this, "no_key"},
        safe_door_closed{this, "safe_door_closed"}, door_main_closed{this, "door_main_closed"};

protected:
    void startState() override;
    std::vector<BackLayer> backLayers() override;
};

}  // namespace quorvel::rooms
