#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "quorvel/rooms/Overlay.h"
#include "runtime/Bitmap.h"
#include "runtime/TextField.h"

namespace quorvel::rooms {
class Room15;
}

namespace quorvel::rooms::room15 {

class CloseupRoom15_2;

// A grid of 6 x 5 coloured cells, painted into one bitmap: a press floods the
// pressed cell's patch with the chosen colour. All green within six moves wins.
class PuzzleColors : public Overlay<PuzzleColors, Room15, CloseupRoom15_2> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room15::PuzzleColors";
    static constexpr int COLORS = 6;
    static constexpr int gridCol = 6, gridRow = 5, squareSide = 90, maxMoves = 6;
    static constexpr double startX = 350, startY = 70;
    // colour k is entry k - 1, as RGB
    static constexpr std::array<uint32_t, COLORS> colorArray = {0xE92B2A, 0xFCD31C, 0x06F1E3,
                                                                0xF117F4, 0x0F28E3, 0x00A329};
    // colour numbers, rows from the top
    using Grid = std::array<std::array<int, gridCol>, gridRow>;
    static constexpr Grid gridStart = {{
        {1, 1, 5, 5, 5, 2},
        {6, 1, 2, 2, 6, 2},
        {6, 1, 3, 1, 6, 4},
        {6, 3, 3, 3, 4, 4},
        {5, 5, 3, 1, 6, 4},
    }};
    static constexpr int SOLVED_COLOR = 6;

    explicit PuzzleColors(CloseupRoom15_2* owner);

    Children<runtime::MovieClip, COLORS> buttons{this, "b{n}"};
    Child<runtime::TextField> moves_text{this, "moves_text"};
    Clip bg{this, "bg"};

    int movesMade = 0;
    int selIndx = -1;
    Grid grid = gridStart;

    // the bitmap the cells are painted into, and the container over it that takes the presses
    std::shared_ptr<runtime::BitmapData> cellsData;
    std::shared_ptr<runtime::Bitmap> cellsBitmap;
    std::shared_ptr<runtime::Sprite> gridArea;

    void onColor(runtime::Event* e);
    void onGrid();
    // a grid press at (x, y) of the puzzle's space
    void pressAt(double x, double y);
    void reset();
    bool solved() const;

private:
    void drawGrid();
    void paint(int row, int col, int color);
    void flood(int row, int col, int from, int to);
    void complete();

    bool done_ = false;
};

}  // namespace quorvel::rooms::room15
