#pragma once
#include <array>
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room3;
}

namespace quorvel::rooms::room3 {

class SafeLockPuzzle;

// The wall with the painting and the exit door. Up close, the painting is six
// tiles that each turn through three pictures; put right, it swings open on the
// safe, whose lock is an overlay of its own.
class CloseupRoom3_2 : public Closeup<CloseupRoom3_2, Room3> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room3::CloseupRoom3_2";
    CloseupRoom3_2();

    static constexpr int TILES = 6;
    // Frames each tile turns through, from the first; the goal frames in tile order.
    static constexpr std::array<std::array<int, 3>, TILES> CYCLES{
        {{4, 1, 10}, {2, 7, 5}, {10, 5, 3}, {7, 6, 4}, {5, 8, 7}, {9, 4, 10}}};
    static constexpr std::array<int, TILES> GOALS{1, 2, 3, 6, 8, 9};

    Spot btn_safe{this, "btn_safe"};
    Clip safe_open{this, "safe_open"}, door_open{this, "door_open"};
    // the painting up close
    Clip picture_puzzle{this, "picture_puzzle"};
    Children<runtime::MovieClip, TILES> tiles{this, "picture_puzzle.p{n}"};
    Child<> bg{this, "picture_puzzle.bg"};
    Clip painting_open{this, "picture_puzzle.painting_open"}, puzzle_safe_open{this, "picture_puzzle.safe_open"},
        safe_empty{this, "picture_puzzle.safe_empty"};
    Spot safe_btn{this, "picture_puzzle.safe_btn"};

    // made at the first tap on the safe, then only shown and hidden
    std::shared_ptr<SafeLockPuzzle> safeLockPuzzle;

    void showPicture();
    void onTileClick(runtime::Event* e);
    bool picturesSolved() const;
    void showSafeLock();
    void onDoorClick();

    // called by the safe lock
    void OpenSafeDoor();
    void OpenRoomDoor();

private:
    void turnTile(int i);
    void openPainting();

    std::array<int, TILES> places_{};  // each tile's place in its cycle
};

}  // namespace quorvel::rooms::room3
