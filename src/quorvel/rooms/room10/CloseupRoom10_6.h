#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room10;
}

namespace quorvel::rooms::room10 {

class BoxCirclesPuzzle;

// The container: its lid is held by the dial lock; talisman 3 lies inside.
class CloseupRoom10_6 : public Closeup<CloseupRoom10_6, Room10> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room10::CloseupRoom10_6";
    CloseupRoom10_6();

    Clip cover{this, "cover"}, talisman{this, "talisman"};
    Child<BoxCirclesPuzzle> puzzle{this, "puzzle"};

    void showPuzzle();
    // the dials are solved: the lid comes off
    void puzzleComplete();
    void collectTalisman();

private:
    bool open_ = false;
};

}  // namespace quorvel::rooms::room10
