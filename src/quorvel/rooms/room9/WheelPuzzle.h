#pragma once
#include <array>
#include <cstddef>

#include "quorvel/rooms/Overlay.h"
#include "quorvel/rooms/PointerHold.h"
#include "quorvel/rooms/room9/QuarterTurns.h"
#include "runtime/Geometry.h"

namespace quorvel::rooms {
class Room9;
}

namespace quorvel::rooms::room9 {

class CloseupRoom9_1;

// The chest's lock: four blocks slide along the free cells of a 4 by 4 grid,
// and a wheel carries a block between two tiles, turning it a quarter turn on
// the way. It opens with blocks 1 to 4 along the top row, all upright.
class WheelPuzzle : public Overlay<WheelPuzzle, Room9, CloseupRoom9_1> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room9::WheelPuzzle";
    explicit WheelPuzzle(CloseupRoom9_1* owner);

    static constexpr int COLUMNS = 4, ROWS = 4, BLOCKS = 4;
    static constexpr int FREE = 0, WALL = 1;  // any other value: the block standing there
    static constexpr runtime::Point gridStart{204, 91};
    static constexpr runtime::Point gridSize{115, 113};
    // the farthest a block slides in one drag, in cells
    static constexpr int REACH = 3;

    struct Cell {
        int column = 0, row = 0;
        bool operator==(const Cell&) const = default;
    };
    static constexpr Cell topWheelTile{1, 1}, bottomWheelTile{2, 2};

    struct Limits {
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
    };
    static constexpr int UNDECIDED = -1, HORIZONTAL = 0, VERTICAL = 1;

    Clip bg{this, "bg"}, gear{this, "gear"};
    // block k is c<k>
    Children<runtime::MovieClip, BLOCKS> blocks{this, "c{n}"};

    // [column][row]
    std::array<std::array<int, ROWS>, COLUMNS> grid{};
    std::array<Cell, BLOCKS> blockPositions{};
    // 0: the top tile open, the bottom one a wall, the gear at 0; 1: the other way round
    int wheelState = 0;
    int blockInWheel = 0;
    bool gameAvailable = true;

    int currentBlockId = 0;
    bool dragging = false;
    int direction = UNDECIDED;
    runtime::Point referencePoint;  // the pointer's last position on the stage
    Limits limits;

    static runtime::Point getTilePosition(Cell cell) {
        return {gridStart.x + gridSize.x * cell.column, gridStart.y + gridSize.y * cell.row};
    }
    // The third argument has no effect; it is kept for the callers that pass it.
    void PutBlockOnTile(int block, Cell cell, bool = false, bool testGoal = true);
    // The held block's bounds and, where only one axis is open, its direction.
    void UpdateBlockLimits();
    // The held block goes onto the nearest cell and the goal is tested.
    void SnapBlock();

    void onBlockPress(runtime::Event* e);
    void onStageMove(runtime::Event* e);
    void onGearClick();

    // block k's angle in degrees
    int angleOf(int block) const { return turns_[block - 1].degrees(); }
    int& at(Cell cell) { return grid[cell.column][cell.row]; }
    int at(Cell cell) const { return grid[cell.column][cell.row]; }
    bool solved() const { return !gameAvailable; }

private:
    bool free(Cell cell) const;
    // free cells one after another from `from` in steps of (dc, dr)
    int freeRun(Cell from, int dc, int dr) const;
    void checkGoal();
    void stopFollowing();

    std::array<QuarterTurns, BLOCKS> turns_{};
    PointerHold hold_{this};
    size_t moveId_ = 0;
};

}  // namespace quorvel::rooms::room9
