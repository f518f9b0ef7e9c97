#pragma once
#include <array>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room15;
}

namespace quorvel::rooms::room15 {

// Two light spots on the wall; each flashlight shows its own clue on each spot.
class CloseupRoom15_4 : public Closeup<CloseupRoom15_4, Room15> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room15::CloseupRoom15_4";
    CloseupRoom15_4();

    Spot btn_1{this, "btn_1"}, btn_2{this, "btn_2"};
    Clip red1{this, "red1"}, red2{this, "red2"}, purple1{this, "purple1"}, purple2{this, "purple2"};

    // the four clue clips
    std::array<runtime::MovieClip*, 4> clues() const { return {red1.get(), red2.get(), purple1.get(), purple2.get()}; }

    void onSpot(runtime::Event* e);

private:
    void lightsOff(runtime::Event* e);
};

}  // namespace quorvel::rooms::room15
