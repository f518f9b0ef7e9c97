#pragma once
#include <array>
#include <string>

#include "quorvel/rooms/Closeup.h"
#include "runtime/TextField.h"

namespace quorvel::rooms {
class Room15;
}

namespace quorvel::rooms::room15 {

// The couch with the red flashlight and the locked bag, the electricity panel
// with its seven cells, the object under the dome, and the way out.
class CloseupRoom15_1 : public Closeup<CloseupRoom15_1, Room15> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room15::CloseupRoom15_1";
    static constexpr int WHEELS = 6;
    // what wheels n1 .. n6 must show
    static constexpr std::array<const char*, WHEELS> CODE = {"7", "8", "4", "3", "0", "9"};
    static constexpr int CELLS = 7;
    // the frames of a cell
    static constexpr int RIGHT_MOVER = 1, LEFT_MOVER = 2, EMPTY = 3;

    CloseupRoom15_1();

    Spot couch_btn{this, "couch_btn"}, electricity_puzzle_btn{this, "electricity_puzzle_btn"},
        exit_btn{this, "exit_btn"};
    Clip flashlight{this, "flashlight"}, bag_open{this, "bag_open"}, panel_open{this, "panel_open"},
        rays{this, "rays"}, glass{this, "glass"}, object_locked{this, "object_locked"},
        object_free{this, "object_free"};
    // couch view
    Clip couch_closeup{this, "couch_closeup"}, couch_flashlight{this, "couch_closeup.flashlight"},
        bag{this, "couch_closeup.bag"}, bag_lock{this, "couch_closeup.bag_lock"}, key{this, "couch_closeup.key"};
    Children<runtime::MovieClip, WHEELS> wheels{this, "couch_closeup.bag_lock.n{n}"};
    Children<runtime::TextField, WHEELS> digits{this, "couch_closeup.bag_lock.n{n}.t"};
    // electricity panel view
    Clip electricityPuzzle{this, "electricityPuzzle"}, panel_closed{this, "electricityPuzzle.panel_closed"};
    Spot panel_btn{this, "electricityPuzzle.panel_btn"}, resetButton{this, "electricityPuzzle.resetButton"};
    Children<runtime::MovieClip, CELLS> cells{this, "electricityPuzzle.b{n}"};

    bool elctricityPuzzleComplete = false;
    const std::array<std::string, 10> numsAvailable = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // resets of the panel, the one at construction included
    int counter = 0;

    void showCouch();
    void collectFlashlight();
    void showBagLock();
    void onWheel(runtime::Event* e);
    void collectKey();

    void showElectricityPuzzle();
    void openPanel();
    void onCell(runtime::Event* e);
    void resetPanel();

    void collectObject();
    void onExit();

    bool panelSolved() const;

private:
    std::string nextDigit(const std::string& digit) const;
    void openBag();
    int frame(int p) const { return cells[p - 1]->currentFrame(); }
    // where the piece in cell p moves or jumps to, or 0 when it cannot
    int landing(int p) const;
    void panelComplete();

    bool panelFound_ = false;
};

}  // namespace quorvel::rooms::room15
