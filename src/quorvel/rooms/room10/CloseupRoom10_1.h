#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room10;
}

namespace quorvel::rooms::room10 {

// The overview of the drawers, the stand, the container and the safe, with a
// button to each of their closeups.
class CloseupRoom10_1 : public Closeup<CloseupRoom10_1, Room10> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room10::CloseupRoom10_1";
    CloseupRoom10_1();

    Spot btn3{this, "btn3"}, btn5{this, "btn5"}, btn6{this, "btn6"}, btn7{this, "btn7"};
    // talisman1, talisman and talisman2 are talismans 1, 2 and 3
    Clip drawer1{this, "drawer1"}, drawer2{this, "drawer2"}, puzzle1{this, "puzzle1"}, puzzle2{this, "puzzle2"},
        dialItem{this, "dialItem"}, talisman1{this, "talisman1"}, standclosed{this, "standclosed"},
        talisman{this, "talisman"}, cover{this, "cover"}, talisman2{this, "talisman2"}, secretDoor{this, "secretDoor"},
        safeClosed{this, "safeClosed"}, dial1{this, "dial1"}, dial2{this, "dial2"}, maskItem{this, "maskItem"};

    // btn<K> opens closeup K
    void onBtnClick(runtime::Event* e);
    // the lever is pulled: the bookshelf swings away here and on the scene
    void openSecretDoor();
};

}  // namespace quorvel::rooms::room10
