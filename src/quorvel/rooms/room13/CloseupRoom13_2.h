#pragma once
#include <array>

#include "quorvel/rooms/Closeup.h"
#include "quorvel/rooms/StepDial.h"

namespace quorvel::rooms {
class Room13;
}

namespace quorvel::rooms::room13 {

// The cabinet's keyhole: the spear opens a lock of three wheels behind it, and
// the little door it guards holds the tool.
class CloseupRoom13_2 : public Closeup<CloseupRoom13_2, Room13> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room13::CloseupRoom13_2";
    CloseupRoom13_2();

    Spot keyHole_btn{this, "keyHole_btn"};
    Clip key_puzzle{this, "key_puzzle"}, door_closed{this, "door_closed"}, tool{this, "tool"};
    // index k - 1 holds b<k> (the tap target) and w<k> (the wheel)
    Children<runtime::DisplayObject, 3> wheelBtns{this, "key_puzzle.b{n}"};
    Children<runtime::MovieClip, 3> wheels{this, "key_puzzle.w{n}"};

    // The goal on the angles as the wheels read them back.
    static bool solved(double w1, double w2, double w3) { return w1 == -90 && w2 == 90 && w3 == 180; }
    bool solved() const { return solved(wheels[0]->rotation(), wheels[1]->rotation(), wheels[2]->rotation()); }

    void showKeyPuzzle();
    void onWheelClick(runtime::Event* e);
    void takeTool();

private:
    void openDoor();

    std::array<StepDial, 3> dials_;
    bool opening_ = false;  // the goal was met: the door opens, or has opened
};

}  // namespace quorvel::rooms::room13
