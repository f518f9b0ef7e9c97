#pragma once
#include <array>
#include <cstddef>

#include "quorvel/rooms/Overlay.h"
#include "runtime/Tween.h"

namespace quorvel::rooms {
class Room19;
}

namespace quorvel::rooms::room19 {

class CloseupRoom19_2;

// The chest's lock: a tray of three cells slides under a row of five, and the
// wheel and two pieces are moved down and up between them until the tray holds
// piece 2, piece 3 and the wheel.
class ChestPuzzle : public Overlay<ChestPuzzle, Room19, CloseupRoom19_2> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room19::ChestPuzzle";
    explicit ChestPuzzle(CloseupRoom19_2* owner);

    static constexpr int blockWidth = 150;
    static constexpr double startX = 255, startY = 95;  // the row's cell 0; the tray's x at offset 0
    static constexpr double rightLimit = startX + 2 * blockWidth;
    static constexpr double trayPieceY = -3;            // in the tray's space
    static constexpr double rowLowest = 252, trayHighest = -160;
    static constexpr int ROW = 5, TRAY = 3, PIECES = 3;

    Children<runtime::MovieClip, PIECES> items{this, "item{n}"};  // item1 is the wheel
    Spot puzzle_btn{this, "puzzle_btn"};
    Clip slider{this, "slider"};

    struct Place {
        int cell, layer;  // layer 0 the row, 1 the tray
        bool operator==(const Place&) const = default;
    };

    std::array<int, ROW> gridItems{0, 1, 2, 0, 3};
    std::array<int, TRAY> sliderItems{0, 0, 0};
    int sliderPosition = 1;
    std::array<Place, PIECES> itemPositions{{{1, 0}, {2, 0}, {4, 0}}};
    bool dragging = false, draggingItem = false;
    runtime::MovieClip* draggedItem = nullptr;
    int draggedItemId = 0;
    double refX = 0, refY = 0;

    bool started() const { return started_; }
    bool solved() const { return solved_; }

    void placeWheel();
    void onItemPress(runtime::Event* e);
    void onSliderPress();
    void onStageMove();
    void onStageRelease();

private:
    void startPuzzle();
    void releaseSlider();
    void releaseItem();
    void placeInTray(int n, int j);
    void placeInRow(int n, int k);
    void checkSolved();
    void stopListening();

    bool started_ = false, solved_ = false;
    int targetCell_ = -1;  // the cell a piece may go to, checked at its press
    size_t moveId_ = 0, upId_ = 0, leaveId_ = 0;
    runtime::TweenPtr glide_;
};

}  // namespace quorvel::rooms::room19
