/*
 * Runs a sliding-block lock whose state lies in the grid, the blocks' cells and their quarter
 * turns. A press lifts a block out of the grid and measures its room to move, stage moves drag it
 * within those bounds, and the release snaps it to a cell and tests the goal. The gear swaps which
 * of two tiles is open and carries along a block standing there. Once solved, input is cut off and
 * the owner is told after a short delay.
 */
#include "quorvel/rooms/room9/WheelPuzzle.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/room9/CloseupRoom9_1.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room9 {

using runtime::Event;
using runtime::MouseEvent;
using runtime::Point;

namespace {

// walls as the lock is built; the blocks are placed on row 0 afterwards
constexpr int W = WheelPuzzle::WALL, O = WheelPuzzle::FREE;
// The wheel links two lanes: with it down, (2,2) opens beside (3,2), so a block can go from row 0
// through (1,1) and the wheel into column 3 and back up. Cells are tested only against FREE, so
// block 1 having the same value as WALL makes no difference to movement.
constexpr std::array<std::array<int, WheelPuzzle::ROWS>, WheelPuzzle::COLUMNS> START_WALLS{{
    {O, W, W, W},  // column 0
    {O, O, W, W},  // column 1: the top wheel tile open
    {O, W, W, W},  // column 2: the bottom wheel tile a wall
    {O, O, O, O},  // column 3
}};

// Halves go up, below zero too: 1.5 gives 2 and -0.5 gives 0.
int nearest(double cells) { return int(std::floor(cells + 0.5)); }

Point stagePoint(Event* e) {
    if (auto* m = dynamic_cast<MouseEvent*>(e)) return {m->stageX, m->stageY};
    return runtime::Runtime::get().stage().pointer();
}

}  // namespace

WheelPuzzle::WheelPuzzle(CloseupRoom9_1* owner) : Overlay(owner) {
    exposeNumber("wheelState", &wheelState);
    exposeNumber("blockInWheel", &blockInWheel);
    exposeBool("gameAvailable", &gameAvailable);
    // The walls go in before the blocks, because PutBlockOnTile writes each block's number into
    // the grid and this copy would wipe it.
    grid = START_WALLS;
    for (auto& b : blocks) onPress(b, &WheelPuzzle::onBlockPress);
    // Row 0 ends up as blocks 1, 4, 2, 3. The goal test is off here, as the angles are not set
    // yet.
    PutBlockOnTile(1, {0, 0}, false, false);
    PutBlockOnTile(2, {2, 0}, false, false);
    PutBlockOnTile(3, {3, 0}, false, false);
    PutBlockOnTile(4, {1, 0}, false, false);
    turns_[0] = QuarterTurns::of(blocks[0]->rotation());
    turns_[1] = QuarterTurns::of(90);
    turns_[2] = QuarterTurns::of(180);
    turns_[3] = QuarterTurns::of(0);
    for (int k = 0; k < BLOCKS; ++k) turns_[k].show(*blocks[k]);
    gear->setRotation(0);
    onClick(gear, &WheelPuzzle::onGearClick);
}

// Fills the new cell but doesn't clear the old one: the caller has to do that first, as
// onBlockPress does with FREE and onGearClick with WALL.
void WheelPuzzle::PutBlockOnTile(int block, Cell cell, bool, bool testGoal) {
    Point p = getTilePosition(cell);
    blocks[block - 1]->setPosition(p.x, p.y);
    blockPositions[block - 1] = cell;
    at(cell) = block;
    if (cell == topWheelTile || cell == bottomWheelTile) blockInWheel = block;
    if (testGoal) checkGoal();
}

bool WheelPuzzle::free(Cell cell) const {
    // The range tests come first, so at() is not reached with a cell outside the grid.
    return cell.column >= 0 && cell.column < COLUMNS && cell.row >= 0 && cell.row < ROWS && at(cell) == FREE;
}

int WheelPuzzle::freeRun(Cell from, int dc, int dr) const {
    int n = 0;
    while (n < REACH && free({from.column + dc * (n + 1), from.row + dr * (n + 1)})) ++n;
    return n;
}

// At the start block 4 on (1,0) has blocks at both sides and one free cell below. Its x is then
// fixed at 319, its y may run from 91 to 204, and the direction is VERTICAL. With both axes open,
// or neither, the direction is left for onStageMove.
void WheelPuzzle::UpdateBlockLimits() {
    if (!currentBlockId) return;
    Cell cell = blockPositions[currentBlockId - 1];
    int left = freeRun(cell, -1, 0), right = freeRun(cell, 1, 0), up = freeRun(cell, 0, -1),
        down = freeRun(cell, 0, 1);
    Point o = getTilePosition(cell);
    limits = {o.x - gridSize.x * left, o.y - gridSize.y * up, o.x + gridSize.x * right, o.y + gridSize.y * down};
    bool sideways = left || right, upright = up || down;
    if (sideways && !upright) direction = HORIZONTAL;
    else if (upright && !sideways) direction = VERTICAL;
}

void WheelPuzzle::onBlockPress(Event* e) {
    // the press is the block's alone
    if (e) e->stopPropagation();
    if (!gameAvailable || !e) return;
    int k = 0;
    for (int i = 0; i < BLOCKS; ++i)
        if (e->currentTarget == blocks[i].get()) k = i + 1;
    if (!k) return;
    // a block still held from a release that was never heard goes down first
    hold_.end();
    currentBlockId = k;
    if (blockInWheel == k) blockInWheel = 0;
    // The held block leaves the grid until SnapBlock writes it back, perhaps into another cell.
    at(blockPositions[k - 1]) = FREE;
    referencePoint = stagePoint(e);
    dragging = true;
    // Has to come before UpdateBlockLimits, which may settle the direction at once.
    direction = UNDECIDED;
    UpdateBlockLimits();
    auto& stage = runtime::Runtime::get().stage();
    moveId_ = stage.addEventListener(MouseEvent::MOUSE_MOVE, [this](Event* ev) { onStageMove(ev); }, this);
    hold_.begin([this] { SnapBlock(); });
}

void WheelPuzzle::onStageMove(Event* e) {
    if (!dragging || !currentBlockId) return;
    Point p = stagePoint(e);
    double dx = p.x - referencePoint.x, dy = p.y - referencePoint.y;
    if (direction == UNDECIDED) {
        // small moves add up until one shows the way
        if (std::abs(dx) < 2 && std::abs(dy) < 2) return;
        // A tie goes to VERTICAL. The choice holds until the release, so a block rounds a corner
        // in two drags.
        direction = std::abs(dx) > std::abs(dy) ? HORIZONTAL : VERTICAL;
    }
    auto& b = *blocks[currentBlockId - 1];
    double x = b.x(), y = b.y();
    // stage units are overlay units while the scene rests at scale 1
    if (direction == HORIZONTAL) x += dx;
    else y += dy;
    b.setPosition(std::clamp(x, limits.minX, limits.maxX), std::clamp(y, limits.minY, limits.maxY));
    // The reference moves on even when the block is stopped at a bound: with the pointer 30 past
    // it, moving 10 back already brings the block 10 back.
    referencePoint = p;
}

// A moveId_ of 0 means no listener, so a repeated call does nothing. With no runtime instance the
// id is just cleared.
void WheelPuzzle::stopFollowing() {
    if (!moveId_) return;
    if (auto* rt = runtime::Runtime::instance()) rt->stage().removeEventListener(MouseEvent::MOUSE_MOVE, moveId_);
    moveId_ = 0;
}

void WheelPuzzle::SnapBlock() {
    stopFollowing();
    dragging = false;
    int k = std::exchange(currentBlockId, 0);
    if (!k) return;
    auto& b = *blocks[k - 1];
    // A block let go at x 265 is (265 - 204) / 115 = 0.53 cells along and goes to column 1. The
    // drag kept it between free cells on one axis, so the nearest cell is free or its own.
    Cell cell{nearest((b.x() - gridStart.x) / gridSize.x), nearest(std::abs(b.y() - gridStart.y) / gridSize.y)};
    cell.column = std::clamp(cell.column, 0, COLUMNS - 1);
    cell.row = std::clamp(cell.row, 0, ROWS - 1);
    PutBlockOnTile(k, cell);
}

void WheelPuzzle::onGearClick() {
    // the wheel stays while a block is held: the block's bounds were taken with it
    if (!gameAvailable || dragging) return;
    FXSounds::doPlay("MetalRotate");
    bool down = wheelState == 0;
    Cell from = down ? topWheelTile : bottomWheelTile, to = down ? bottomWheelTile : topWheelTile;
    wheelState = down ? 1 : 0;
    gear->setRotation(down ? 90 : 0);
    // The tile left behind becomes a wall, which also wipes the number of a block that stood on
    // it.
    at(from) = WALL;
    if (int k = blockInWheel) {
        // Down adds a quarter turn and up takes one away, so riding there and back changes
        // nothing. To change its angle for good a block has to leave at one end and enter again at
        // the other: block 2, at 90, reads 0 after entering at the bottom and riding up.
        turns_[k - 1].turn(down ? 1 : -1);
        turns_[k - 1].show(*blocks[k - 1]);
        PutBlockOnTile(k, to);
    } else {
        at(to) = FREE;
    }
}

void WheelPuzzle::checkGoal() {
    if (!gameAvailable) return;
    for (int k = 1; k <= BLOCKS; ++k)
        if (!(blockPositions[k - 1] == Cell{k - 1, 0}) || angleOf(k) != 0) return;
    // Cleared before the delay, so presses, gear clicks and further goal tests do nothing while
    // PuzzleComplete is pending.
    gameAvailable = false;
    for (auto& b : blocks) offPress(b, &WheelPuzzle::onBlockPress);
    offClick(gear, &WheelPuzzle::onGearClick);
    FXSounds::doPlay("LeverPulled");
    runtime::Tween::delayedCall(0.5, [this] {
        if (main) main->PuzzleComplete();
    }, this);
}

}  // namespace quorvel::rooms::room9
