#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room7;
}

namespace quorvel::rooms::room7 {

// The wall pipe that the saw cuts off, seen up close in its own view, and the
// exit door, which opens once the target is taken.
class CloseupRoom7_3 : public Closeup<CloseupRoom7_3, Room7> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room7::CloseupRoom7_3";
    CloseupRoom7_3();

    // `pipe_on` here is the pipe still on the wall
    Clip door_closed{this, "door_closed"}, pipe_on{this, "pipe_on"};
    Spot btn_pipe{this, "btn_pipe"}, btn_door{this, "btn_door"};
    Clip pipe_closeup{this, "pipe_closeup"};
    Clip view_pipe_on{this, "pipe_closeup.pipe_on"};

    void onPipeBtnClick();
    void onPipeClick();
    void onDoorClick();
};

}  // namespace quorvel::rooms::room7
