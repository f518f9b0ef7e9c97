#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room15;
}

namespace quorvel::rooms::room15 {

class PuzzleColors;

// The control desk: the colour puzzle, and once it is solved the power switch
// and the dome switch.
//
// The power has three states: on from the start (the rays guard the panel,
// whose cells refuse to move), off (the panel can be played), and on for good
// once the panel is solved (the lightning machine has power, the switch is dead).
class CloseupRoom15_2 : public Closeup<CloseupRoom15_2, Room15> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room15::CloseupRoom15_2";
    CloseupRoom15_2();

    Spot colors_btn{this, "colors_btn"}, e_on{this, "e_on"}, e_off{this, "e_off"}, d_on{this, "d_on"},
        d_off{this, "d_off"};
    Clip color_puzzle_comp{this, "color_puzzle_comp"}, controls{this, "controls"},
        electricity_on{this, "electricity_on"}, electricity_off{this, "electricity_off"},
        glass_dome_on{this, "glass_dome_on"}, glass_dome_off{this, "glass_dome_off"};

    bool electricityOn = true;
    std::shared_ptr<PuzzleColors> pColors;

    void showColors();
    // called by the colour puzzle once it is solved
    void energyPuzzleComplete();

    void powerOff();
    void powerOn();
    void domeDown();
    void domeUp();

private:
    bool controlsLive_ = false;
};

}  // namespace quorvel::rooms::room15
