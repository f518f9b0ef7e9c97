#pragma once
#include "quorvel/rooms/Closeup.h"
#include "quorvel/rooms/room13/PathBoard.h"

namespace quorvel::rooms {
class Room13;
}

namespace quorvel::rooms::room13 {

// The tile box: one path to cover the board, and under its lid the lens.
class CloseupRoom13_5 : public Closeup<CloseupRoom13_5, Room13> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room13::CloseupRoom13_5";
    CloseupRoom13_5();

    // b1 .. b25 row by row; a cell's frame is its PathBoard::Frame
    Children<runtime::MovieClip, PathBoard::CELLS> symbolMap{this, "b{n}"};
    Clip cover_block{this, "cover_block"}, lense{this, "lense"};

    const PathBoard& board() const { return board_; }

    void onCellPress(runtime::Event* e);
    void takeLens();

private:
    void show();
    void runTests();
    void solved();

    PathBoard board_;
};

}  // namespace quorvel::rooms::room13
