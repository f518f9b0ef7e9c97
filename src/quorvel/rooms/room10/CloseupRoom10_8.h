#pragma once
#include <array>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room10;
}

namespace quorvel::rooms::room10 {

// The safe's handle: eight marks around it, pressed in the right order, open the safe.
class CloseupRoom10_8 : public Closeup<CloseupRoom10_8, Room10> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room10::CloseupRoom10_8";
    CloseupRoom10_8();

    static constexpr int MARKS = 8;
    // handle angle in degrees, clockwise, for marks 1 to 8
    static constexpr std::array<double, MARKS> sticksAngles{40, 75, 110, 142, 220, 253, 288, 321};
    // the order, as mark indices from 0: marks 6, 2, 7, 4, 5, 1, 3, 8
    static constexpr std::array<int, MARKS> correctCombination{5, 1, 6, 3, 4, 0, 2, 7};

    Clip marks{this, "marks"}, safeHandle{this, "safeHandle"};
    // m1 .. m8: frame 1 unlit, then their animation; l1 .. l8: lamps, frame 1 off, 2 on
    Children<runtime::MovieClip, MARKS> mark{this, "marks.m{n}"}, lamp{this, "l{n}"};

    int correctCnt = 0;

    void onMarkPress(runtime::Event* e);
    bool solved() const { return solved_; }

private:
    void resetPuzzle();
    void complete();

    bool solved_ = false, resetting_ = false;
};

}  // namespace quorvel::rooms::room10
