#pragma once
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "quorvel/rooms/Closeup.h"
#include "runtime/Geometry.h"

namespace quorvel::rooms {
class Room10;
}

namespace quorvel::rooms::room10 {

class Block;

// The drawers' lock: blocks on a 4 by 4 grid turned by 45 degrees, dragged
// until the key block reaches the far corner. The scene places this closeup
// at x 175, so its coordinates are the game's while the scene is at rest.
class CloseupRoom10_4 : public Closeup<CloseupRoom10_4, Room10> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room10::CloseupRoom10_4";
    CloseupRoom10_4();

    static constexpr int tileSize = 94;
    static constexpr int margin = 3;
    static constexpr int itemSize = tileSize - 2 * margin;
    static constexpr double fieldAngle = M_PI / 4;
    static constexpr runtime::Point gridStart{418, 42};
    static constexpr int gridSize = 4;  // columns and rows
    static constexpr runtime::Point target{3, 3};
    static constexpr int totalLength = gridSize * tileSize, totalHeight = gridSize * tileSize;
    static constexpr int EMPTY = 0;
    using Grid = std::array<std::array<int, gridSize>, gridSize>;  // [row][column]
    static constexpr Grid startLayout{{{1, 3, 0, 2}, {0, 3, 2, 2}, {2, 2, 2, 2}, {2, 2, 3, 0}}};

    Clip rotmc{this, "rotmc"};

    Grid grid = startLayout;
    // in creation order, row by row; named blocks1, blocks2, ...
    std::vector<std::shared_ptr<Block>> blocks;
    Block* currentBlock = nullptr;
    // the pointer at the press or the last move, in this closeup's coordinates
    runtime::Point refPoint;

    bool solved() const { return solved_; }

    // The grid frame: u along the columns, v along the rows, from gridStart.
    static runtime::Point toGrid(runtime::Point p);
    static runtime::Point fromGrid(runtime::Point uv);
    // The block's place on cell (column, row).
    static runtime::Point cellPosition(int column, int row) { return fromGrid({double(column) * tileSize, double(row) * tileSize}); }

    void onBlockPress(runtime::Event* e);
    void onPointerMove(runtime::Event* e);
    void onPointerRelease(runtime::Event* e);

private:
    runtime::Point pointer(runtime::Event* e) const;
    // One step of a held block from grid point o by (du, dv), held back by the
    // occupied cells around its old edges.
    runtime::Point limitedStep(runtime::Point o, double du, double dv) const;
    // The nearest occupied cell from index `from` on, in steps of `step`, down
    // column `line` or along row `line`; -1 when there is none.
    int nearestOccupied(bool inColumn, int line, int from, int step) const;
    // From the probe's cell, the nearest occupied cell's limit in one direction.
    double up(double u, double v) const;
    double down(double u, double v) const;
    double left(double u, double v) const;
    double right(double u, double v) const;
    bool occupied(int column, int row) const { return grid[row][column] != EMPTY; }
    // The held block goes onto the nearest cell, or back to its own when that one is taken.
    void dropBlock();
    void place(Block& b, int column, int row);
    void complete();

    bool solved_ = false;
};

}  // namespace quorvel::rooms::room10
