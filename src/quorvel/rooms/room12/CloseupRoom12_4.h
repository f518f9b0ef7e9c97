#pragma once
#include <array>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room12;
}

namespace quorvel::rooms::room12 {

// The pool's control panel under a bolted cover, and a pipe on the ground.
// Behind the cover, the pump panel: a 4 x 4 grid of lamps turned by row and
// column buttons; lighting the top half and darkening the bottom drains the pool.
class CloseupRoom12_4 : public Closeup<CloseupRoom12_4, Room12> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room12::CloseupRoom12_4";
    CloseupRoom12_4();

    static constexpr int SIZE = 4;
    // The elements' frames, rows from the top, as the cover comes off.
    using Grid = std::array<std::array<int, SIZE>, SIZE>;
    static constexpr Grid START = {{{1, 1, 2, 2}, {2, 1, 1, 2}, {2, 1, 2, 1}, {2, 2, 1, 1}}};

    Clip cover{this, "cover"}, pipe{this, "pipe"};
    Spot pool_puzzle_btn{this, "pool_puzzle_btn"};
    // the panel view
    Clip panel_puzzle{this, "panel_puzzle"};
    Children<runtime::MovieClip, 4> bolts{this, "panel_puzzle.b{n}"};
    Clip panel_cover{this, "panel_puzzle.cover"}, status_full{this, "panel_puzzle.status_full"},
        status_empty{this, "panel_puzzle.status_empty"};
    // elec1 .. elec16 row by row; btn1 .. btn4 turn rows 1 to 4, btn5 .. btn8 columns 1 to 4
    Children<runtime::MovieClip, SIZE * SIZE> elec{this, "panel_puzzle.elec{n}"};
    Children<runtime::DisplayObject, 2 * SIZE> btn{this, "panel_puzzle.btn{n}"};

    int counter = 0;

    void showPanel();
    void onBolt(runtime::Event* e);
    void showPumpPanel();
    void onPanelButton(runtime::Event* e);
    void collectPipe();

    // Frames of the grid, rows from the top.
    Grid frames() const;
    // Row r (from 1) one step to the right: each element takes its left
    // neighbour's frame, column 1 that of column 4.
    static Grid turnRow(Grid g, int r);
    // Column c (from 1) one step up: each element takes the frame below it,
    // row 4 that of row 1.
    static Grid turnColumn(Grid g, int c);
    // Rows 1 and 2 on frame 2, rows 3 and 4 on frame 1.
    static bool drained(const Grid& g);

private:
    runtime::MovieClip& at(int r, int c) const { return *elec[(r - 1) * SIZE + (c - 1)]; }
    void show(const Grid& g);
    void pumpSolved();
};

}  // namespace quorvel::rooms::room12
