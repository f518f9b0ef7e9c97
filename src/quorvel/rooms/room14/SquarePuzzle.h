#pragma once
#include <vector>

#include "quorvel/rooms/Overlay.h"

namespace quorvel::rooms {
class Room14;
}

namespace quorvel::rooms::room14 {

class CloseupRoom14_2;

// The drawer's lock: 5 x 5 lights, each press flipping a cell and its
// orthogonal neighbours; all alike, either way, opens it.
class SquarePuzzle : public Overlay<SquarePuzzle, Room14, CloseupRoom14_2> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room14::SquarePuzzle";
    static constexpr int SIDE = 5, CELLS = SIDE * SIDE;
    // a ring of twelve about the centre, open at the corners
    static constexpr int START_LIT[] = {2, 3, 4, 6, 10, 11, 15, 16, 20, 22, 23, 24};

    explicit SquarePuzzle(CloseupRoom14_2* owner);

    // index n - 1 holds c<n>, row by row from the top left
    Children<runtime::MovieClip, CELLS> cells{this, "c{n}"};
    Spot btn_reset{this, "btn_reset"};

    // The cells a press on cell n flips: itself first, then its neighbours inside the grid.
    static std::vector<int> flipsOf(int n);
    int frameOf(int n) const { return cells[n - 1]->currentFrame(); }
    bool solved() const { return solved_; }

    void onCubeClick(runtime::Event* e);
    bool CheckPuzzleComplete() const;
    void onReset();

private:
    void startPattern();
    void flip(int n);

    bool solved_ = false;
};

}  // namespace quorvel::rooms::room14
