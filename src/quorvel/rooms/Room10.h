#pragma once
#include "quorvel/rooms/Scene.h"

namespace quorvel::rooms {

// Chapter 10, the star observatory: a machine with three talisman slots and a
// lever socket, drawers locked by sliding blocks, a stand, a container with a
// dial lock, and a safe behind the bookshelf. Its closeups open one another,
// and the back button climbs to the closeup a view was opened from.
class Room10 : public Scene<Room10> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.Room10";
    Room10();

    Spot doorOpen{this, "doorOpen"};
    Clip doorClosed{this, "doorClosed"}, lever{this, "lever"}, machineDoor{this, "machineDoor"},
        puzzle1{this, "puzzle1"}, puzzle2{this, "puzzle2"}, drawersClosed{this, "drawersClosed"},
        standclosed{this, "standclosed"}, containerCover{this, "containerCover"}, bookshelf{this, "bookshelf"},
        safeClosed{this, "safeClosed"}, maskItem{this, "maskItem"};
    // the machine's slots talisman1 .. talisman3: frames 1 to 3 a talisman, 4 empty
    Children<runtime::MovieClip, 3> talisman{this, "talisman{n}"};

    // The scene's hot spots, and the open door that ends the room.
    void itemClicked(runtime::Event* e) override;
    // Steps up from the closeup on top to the one it belongs to; from closeup
    // 1, 2 or 10 every closeup closes.
    void goBack(runtime::Event* e = nullptr) override;

protected:
    void startState() override;
};

}  // namespace quorvel::rooms
