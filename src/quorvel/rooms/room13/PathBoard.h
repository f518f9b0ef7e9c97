#pragma once
#include <array>

namespace quorvel::rooms::room13 {

// The tile box's board of 5 x 5 cells, two of them blocked, as the frames the
// cells show. One path is drawn on it: a start cell, then slides from the
// path's head that run until the edge, a blocked cell or the path stops them.
// Cells are numbered 0 to 24, row by row from the top left.
class PathBoard {
public:
    static constexpr int SIDE = 5, CELLS = SIDE * SIDE;
    enum Frame { START = 1, PATH = 2, RIGHT = 3, DOWN = 4, UP = 5, LEFT = 6, EMPTY = 7, BLOCKED = 8 };
    // b7 and b19
    static constexpr std::array<int, 2> BLOCKED_CELLS{6, 18};

    PathBoard() { wipe(); }

    int frame(int cell) const { return frames_[cell]; }
    // empty or showing an arrow
    bool free(int cell) const { return frames_[cell] >= RIGHT && frames_[cell] <= EMPTY; }
    static bool arrow(int frame) { return frame >= RIGHT && frame <= LEFT; }
    bool started() const { return head_ >= 0; }
    int head() const { return head_; }
    bool solved() const { return solved_; }

    // A tap on a cell: with no path, a start on any cell but a blocked one;
    // on an arrow, a slide that way. Either ends with a step (the arrows
    // around the new head); false when the tap did nothing.
    bool tap(int cell);

    // Tests that run a while after a step, on the board as it is then.
    // True the first time no cell is free.
    bool solvedTest();
    // No arrow and not solved: the board is wiped, and true.
    bool deadEndTest();

    // Back to the start: every cell empty but the blocked ones, no path.
    void wipe();

private:
    void step();
    void slide(int from, int frame);
    bool anyArrow() const;
    bool full() const;

    std::array<int, CELLS> frames_{};
    int head_ = -1;
    bool solved_ = false;
};

}  // namespace quorvel::rooms::room13
