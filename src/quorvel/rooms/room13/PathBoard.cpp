/*
 * A tap either sets the start or slides the head along an arrow, and step then redraws the arrows
 * around the new head. Arrows live in the same frames_ array as the path, so they are both picture
 * and legal move. Of the two later tests, solvedTest latches solved_ and deadEndTest wipes a stuck
 * board.
 */
#include "quorvel/rooms/room13/PathBoard.h"

#include <algorithm>

namespace quorvel::rooms::room13 {

namespace {

// The next cell from `cell` in an arrow's direction, or -1 off the board
// (left and right stay in the row).
int next(int cell, int frame) {
    int r = cell / PathBoard::SIDE, c = cell % PathBoard::SIDE;
    switch (frame) {
        case PathBoard::UP: --r; break;
        case PathBoard::DOWN: ++r; break;
        case PathBoard::LEFT: --c; break;
        case PathBoard::RIGHT: ++c; break;
        default: return -1;
    }
    // Testing the column too stops a wrap: RIGHT from cell 9 gives column 5 and so -1, not cell
    // 10.
    if (r < 0 || r >= PathBoard::SIDE || c < 0 || c >= PathBoard::SIDE) return -1;
    return r * PathBoard::SIDE + c;
}

}  // namespace

void PathBoard::wipe() {
    frames_.fill(EMPTY);
    for (int b : BLOCKED_CELLS) frames_[b] = BLOCKED;
    head_ = -1;
}

bool PathBoard::tap(int cell) {
    if (cell < 0 || cell >= CELLS) return false;
    if (!started()) {
        if (frames_[cell] == BLOCKED) return false;
        frames_[cell] = START;
        head_ = cell;
    } else if (arrow(frames_[cell])) {
        slide(cell, frames_[cell]);
    } else {
        return false;
    }
    step();
    return true;
}

void PathBoard::slide(int from, int direction) {
    // four cells at most: a line of five holds no more beyond the head
    int cell = from;
    // With the start at 0, a tap on the DOWN arrow at 5 fills 5, 10, 15 and 20, and head_ ends at
    // 20.
    for (int n = 0; n < SIDE - 1 && cell >= 0 && free(cell); ++n) {
        frames_[cell] = PATH;
        head_ = cell;
        cell = next(cell, direction);
    }
}

void PathBoard::step() {
    // Relies on the order of Frame: RIGHT to EMPTY covers the four arrows but no path, start or
    // blocked cell.
    for (auto& f : frames_)
        if (f >= RIGHT && f <= EMPTY) f = EMPTY;
    for (int direction : {UP, DOWN, LEFT, RIGHT}) {
        int n = next(head_, direction);
        if (n >= 0 && free(n)) frames_[n] = direction;
    }
}

bool PathBoard::anyArrow() const {
    return std::any_of(frames_.begin(), frames_.end(), [](int f) { return arrow(f); });
}

bool PathBoard::full() const {
    for (int i = 0; i < CELLS; ++i)
        if (free(i)) return false;
    return true;
}

bool PathBoard::solvedTest() {
    if (solved_ || !full()) return false;
    solved_ = true;
    return true;
}

bool PathBoard::deadEndTest() {
    // full() spares a finished board that solvedTest has not yet latched.
    if (solved_ || full() || anyArrow()) return false;
    wipe();
    return true;
}

}  // namespace quorvel::rooms::room13
