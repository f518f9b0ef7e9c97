#pragma once
#include "quorvel/rooms/Scene.h"

namespace quorvel::rooms {

// Chapter 4, the country estate: a handle on the wall, a writing desk with two
// papers and a panel of four coupled locks, a chest of drawers, two sliding
// panels over a stone cover, the sceptre box with its wheels, and the door out.
class Room4 : public Scene<Room4> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.Room4";
    Room4();

    Clip handle{this, "handle"}, open_drawer2{this, "open_drawer2"}, locker1{this, "locker1"},
        locker2{this, "locker2"}, open_drawer{this, "open_drawer"}, open_box{this, "open_box"},
        open_door{this, "open_door"};

    // The room exit shows, in the scene and in the door's closeup.
    void OpenDoor();

protected:
    void startState() override;
};

}  // namespace quorvel::rooms
