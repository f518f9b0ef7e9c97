#pragma once
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "quorvel/rooms/Overlay.h"
#include "runtime/Bitmap.h"

namespace quorvel::rooms {
class Room7;
}

namespace quorvel::rooms::room7 {

class CloseupRoom7_1;

// Seven transistors on a walled 6 by 6 grid: each powers the cells one or two
// open steps away, and every cell must be powered exactly once. Green tiles
// show a powered cell, red ones a cell powered twice.
class KorrinPuzzle : public Overlay<KorrinPuzzle, Room7, CloseupRoom7_1> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room7::KorrinPuzzle";
    explicit KorrinPuzzle(CloseupRoom7_1* owner);

    static constexpr int SIDE = 6;
    static constexpr int CELLS = SIDE * SIDE;
    static constexpr int TRANSISTORS = 7;
    // Side-adjacent cells with a wall between them, either order.
    static constexpr std::array<std::pair<int, int>, 23> bannedTransitions{{
        {1, 7},   {8, 7},   {8, 9},   {3, 9},   {4, 10},  {5, 11},  {6, 12},  {7, 13},
        {14, 15}, {16, 10}, {16, 17}, {18, 19}, {13, 19}, {21, 22}, {17, 23}, {20, 26},
        {21, 27}, {27, 28}, {22, 28}, {25, 31}, {26, 32}, {33, 32}, {35, 29},
    }};

    enum Coverage { EMPTY = 0, COVERED = 1, DOUBLY_COVERED = 2 };

    Children<runtime::DisplayObject, CELLS> cells{this, "b{n}", 0};
    Clip green{this, "green"}, red{this, "red"};
    Child<> bg{this, "bg"}, walls{this, "walls"};
    Spot btn_restart{this, "btn_restart"};

    std::array<std::shared_ptr<runtime::DisplayObject>, TRANSISTORS> trasistorsOnTheSide;
    std::array<std::shared_ptr<runtime::Bitmap>, CELLS> bitmapsGreen, bitmapsRed;
    int transistorsLeft = TRANSISTORS;

    void onCellClick(runtime::Event* e);
    void onTransistorClick(runtime::Event* e);
    void onRestartClick();

    // The cell's open neighbours: left, right, above, below.
    static std::vector<int> openNeighbours(int cell);
    // The cells one or two open steps from t, t itself left out.
    static std::vector<int> reach(int t);

    bool holdsTransistor(int cell) const { return placed_[cell] != nullptr; }
    // Empty for a cell that holds a transistor.
    Coverage coverage(int cell) const { return coverage_[cell]; }
    const std::shared_ptr<runtime::DisplayObject>& transistorOn(int cell) const { return placed_[cell]; }
    bool solved() const;

private:
    void cutTiles(runtime::MovieClip& cover, std::array<std::shared_ptr<runtime::Bitmap>, CELLS>& tiles, int at);
    void showCell(int cell);
    void testSolved();

    std::array<std::shared_ptr<runtime::DisplayObject>, CELLS> placed_{};
    std::array<Coverage, CELLS> coverage_{};
};

}  // namespace quorvel::rooms::room7
