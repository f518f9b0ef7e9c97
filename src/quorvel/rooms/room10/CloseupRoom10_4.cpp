/*
 * Runs the sliding-block lock on a grid that is tilted within the closeup. A press lifts a block
 * out of the grid, pointer moves slide it in short steps limited by the occupied cells, and a
 * release snaps it to a cell and writes it back. Movement is worked out in grid units, where the
 * axes are straight, and turned back for display. When the key block lands on the target, the
 * drawers in CloseupRoom10_3 open.
 */
#include "quorvel/rooms/room10/CloseupRoom10_4.h"

#include <algorithm>
#include <string>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room10.h"
#include "quorvel/rooms/room10/Block.h"
#include "quorvel/rooms/room10/CloseupRoom10_3.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room10 {

using runtime::MouseEvent;
using runtime::Point;

namespace {

const double COS = std::cos(CloseupRoom10_4::fieldAngle), SIN = std::sin(CloseupRoom10_4::fieldAngle);

// A pointer move is followed in steps no longer than this along either grid
// axis, so that no single move carries a block past a cell in its way.
constexpr double MAX_STEP = 5;

constexpr int LAST = CloseupRoom10_4::gridSize - 1;

// A closeup offset turned into the grid frame.
Point turnedBack(double x, double y) { return {x * COS + y * SIN, -x * SIN + y * COS}; }

// floor and not a plain cast, so that a small negative offset gives -1, outside the grid, and not
// cell 0.
int cellOf(double units) { return int(std::floor(units / CloseupRoom10_4::tileSize)); }
bool inGrid(int k) { return k >= 0 && k <= LAST; }

// A limit toward smaller indices stops 5 units past the corner of the last
// free cell; toward larger ones, 2 units past it; with nothing in the way, on
// the grid's first or last cell.
constexpr double towardStart(int k) {
    // k is the occupied cell, so k + 1 is the last free one on this side.
    return (k + 1) * CloseupRoom10_4::tileSize + 1 - 2 * CloseupRoom10_4::margin;
}
constexpr double towardEnd(int k) {
    // Taking off itemSize turns a limit for the block's far edge into one for its origin.
    return k * CloseupRoom10_4::tileSize - 1 - CloseupRoom10_4::margin - CloseupRoom10_4::itemSize;
}
constexpr double LAST_PLACE = CloseupRoom10_4::totalLength - CloseupRoom10_4::itemSize - 2 * CloseupRoom10_4::margin;

}  // namespace

CloseupRoom10_4::CloseupRoom10_4() {
    rotmc->setVisible(false);
    rotmc->setPosition(gridStart.x, gridStart.y);
    for (int r = 0; r < gridSize; ++r)
        for (int c = 0; c < gridSize; ++c) {
            // Fixed cells get a Block too; having no picture, it just holds its place.
            if (grid[r][c] == EMPTY) continue;
            auto b = std::make_shared<Block>(grid[r][c]);
            b->setName("blocks" + std::to_string(blocks.size() + 1));
            addChild(b);
            onPress(b, &CloseupRoom10_4::onBlockPress);
            place(*b, c, r);
            blocks.push_back(b);
        }
    // Listening on the closeup and not on the block keeps the drag going when the pointer slips
    // off a block that has been stopped.
    addEventListener(MouseEvent::MOUSE_MOVE, this, &CloseupRoom10_4::onPointerMove);
    addEventListener(MouseEvent::MOUSE_UP, this, &CloseupRoom10_4::onPointerRelease);
}

// The inverse of fromGrid: gridStart itself becomes (0, 0), and the tilt is taken out.
Point CloseupRoom10_4::toGrid(Point p) {
    return turnedBack(p.x - gridStart.x, p.y - gridStart.y);
}

Point CloseupRoom10_4::fromGrid(Point uv) {
    return {gridStart.x + uv.x * COS - uv.y * SIN, gridStart.y + uv.x * SIN + uv.y * COS};
}

Point CloseupRoom10_4::pointer(runtime::Event* e) const {
    auto* m = dynamic_cast<MouseEvent*>(e);
    return m ? globalToLocal({m->stageX, m->stageY}) : Point{mouseX(), mouseY()};
}

// Leaves grid alone: the constructor places blocks from it, and dropBlock writes it before calling
// here.
void CloseupRoom10_4::place(Block& b, int column, int row) {
    b.setAtTile(column, row);
    Point p = cellPosition(column, row);
    b.setPosition(p.x, p.y);
}

void CloseupRoom10_4::onBlockPress(runtime::Event* e) {
    if (solved_) return;
    auto* b = e ? dynamic_cast<Block*>(e->currentTarget) : nullptr;
    if (!b || !b->tile) return;
    // a block still held from a release this closeup never saw goes down first
    if (currentBlock && currentBlock != b) dropBlock();
    currentBlock = b;
    refPoint = pointer(e);
    // The held block must not stand in its own way. Its tile keeps the old cell, so dropBlock can
    // still send it back.
    grid[int(b->tile->y)][int(b->tile->x)] = EMPTY;
}

void CloseupRoom10_4::onPointerMove(runtime::Event* e) {
    if (!currentBlock || solved_) return;
    Point p = pointer(e);
    // A difference of two points needs the rotation alone, without gridStart.
    Point d = turnedBack(p.x - refPoint.x, p.y - refPoint.y);
    // A move of (12, -3) gives ceil(12 / 5) = 3 steps of (4, -1).
    int steps = std::max(1, int(std::ceil(std::max(std::abs(d.x), std::abs(d.y)) / MAX_STEP)));
    Point o = toGrid({currentBlock->x(), currentBlock->y()});
    for (int i = 0; i < steps; ++i) o = limitedStep(o, d.x / steps, d.y / steps);
    Point at = fromGrid(o);
    currentBlock->setPosition(at.x, at.y);
    // Follows the pointer even when the block was held back, so the lost distance isn't made up
    // and the block answers at once when the pointer turns round.
    refPoint = p;
}

// Limits each axis separately from the old position, so a block stopped on one axis can still
// slide along the other. Two probes per direction, 5 and 83 units across the block, catch
// obstacles in both lines when it straddles two; the tightest limit wins.
Point CloseupRoom10_4::limitedStep(Point o, double du, double dv) const {
    Point n{o.x + du, o.y + dv};
    // probes just inside the block's old edges
    if (dv < 0) {
        n.y = std::max({n.y, up(o.x + 5, o.y + 10), up(o.x + 83, o.y + 10)});
    } else if (dv > 0) {
        // Steps from onPointerMove are at most 5 long, so for them the probe lies 10 units inside
        // the leading edge.
        double p = o.y + itemSize - std::max(dv, 10.0);
        n.y = std::min({n.y, down(o.x + 5, p), down(o.x + 83, p)});
    }
    if (du < 0) {
        n.x = std::max({n.x, left(o.x + 10, o.y + 5), left(o.x + 10, o.y + 83)});
    } else if (du > 0) {
        n.x = std::min({n.x, right(o.x + 78, o.y + 5), right(o.x + 78, o.y + 83)});
    }
    return n;
}

// Walks from a cell in the direction of step and returns the first occupied index, or -1 if the
// way is free or the line lies outside the grid. With inColumn, line is a column and k counts
// rows; otherwise the reverse.
int CloseupRoom10_4::nearestOccupied(bool inColumn, int line, int from, int step) const {
    if (!inGrid(line)) return -1;
    for (int k = step < 0 ? std::min(from, LAST) : std::max(from, 0); inGrid(k); k += step)
        if (inColumn ? occupied(line, k) : occupied(k, line)) return k;
    return -1;
}

double CloseupRoom10_4::up(double u, double v) const {
    // Starts one cell beyond the probe's own, so the cell under the probe is not tested.
    int k = nearestOccupied(true, cellOf(u), cellOf(v) - 1, -1);
    return k < 0 ? 0 : towardStart(k);
}

double CloseupRoom10_4::down(double u, double v) const {
    int k = nearestOccupied(true, cellOf(u), cellOf(v) + 1, 1);
    return k < 0 ? LAST_PLACE : towardEnd(k);
}

double CloseupRoom10_4::left(double u, double v) const {
    int k = nearestOccupied(false, cellOf(v), cellOf(u) - 1, -1);
    return k < 0 ? 0 : towardStart(k);
}

double CloseupRoom10_4::right(double u, double v) const {
    int k = nearestOccupied(false, cellOf(v), cellOf(u) + 1, 1);
    return k < 0 ? LAST_PLACE : towardEnd(k);
}

void CloseupRoom10_4::onPointerRelease(runtime::Event*) {
    if (!currentBlock || solved_) return;
    dropBlock();
}

// Settles the held block on the nearest cell, or back on its last one if that cell is taken.
void CloseupRoom10_4::dropBlock() {
    Block* b = currentBlock;
    currentBlock = nullptr;
    FXSounds::doPlay("Woodstump");
    Point uv = toGrid({std::trunc(b->x()), std::trunc(b->y())});
    // Rounds to the nearest cell and clamps to the grid: 1.4 tiles gives 1, 1.5 gives 2, and -0.7
    // gives -1, clamped to 0.
    auto nearest = [](double units) { return std::clamp(int(std::floor(units / tileSize + 0.5)), 0, LAST); };
    int c = nearest(uv.x), r = nearest(uv.y);
    if (occupied(c, r)) {
        c = int(b->tile->x);
        r = int(b->tile->y);
    }
    // Must come before the write below: when the block returns to its old cell, the reverse order
    // would erase it from the grid.
    grid[int(b->tile->y)][int(b->tile->x)] = EMPTY;
    grid[r][c] = b->blockType;
    place(*b, c, r);
    if (b->blockType == Block::KEY && c == int(target.x) && r == int(target.y)) complete();
}

// Ends the puzzle: solved_ and the removed listeners stop further dragging. The drawers open at
// once, while the switch to closeup 3, index 2, waits a second so the key block is seen in place.
void CloseupRoom10_4::complete() {
    solved_ = true;
    for (auto& b : blocks) offPress(b, &CloseupRoom10_4::onBlockPress);
    removeEventListener(MouseEvent::MOUSE_MOVE, this, &CloseupRoom10_4::onPointerMove);
    removeEventListener(MouseEvent::MOUSE_UP, this, &CloseupRoom10_4::onPointerRelease);
    scene().closeup<CloseupRoom10_3>(3).puzzleComplete();
    runtime::Tween::delayedCall(1, [] {
        FXSounds::doPlay("Unlock");
        scene().switchToCloseup(2);
    }, this);
}

}  // namespace quorvel::rooms::room10
