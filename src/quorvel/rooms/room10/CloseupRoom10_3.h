#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room10;
}

namespace quorvel::rooms::room10 {

// The drawers, locked by the sliding blocks; the dial and talisman 1 lie inside.
class CloseupRoom10_3 : public Closeup<CloseupRoom10_3, Room10> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room10::CloseupRoom10_3";
    CloseupRoom10_3();

    Spot puzzleBtn{this, "puzzleBtn"};
    Clip puzzle1{this, "puzzle1"}, puzzle2{this, "puzzle2"}, drawer1{this, "drawer1"}, drawer2{this, "drawer2"},
        dialItem{this, "dialItem"}, talisman1{this, "talisman1"};

    void showBlocks();
    // the key block reached its goal: the drawers open here, in the overview and on the scene
    void puzzleComplete();
    void collectDial();
    void collectTalisman();

private:
    bool open_ = false;
};

}  // namespace quorvel::rooms::room10
