#pragma once
#include "quorvel/rooms/Overlay.h"

namespace quorvel::rooms {
class Room19;
}

namespace quorvel::rooms::room19 {

class CloseupRoom19_4;

// The cabin behind the door: two drawers, the second holding the chest's wheel.
class BedroomCloseup : public Overlay<BedroomCloseup, Room19, CloseupRoom19_4> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room19::BedroomCloseup";
    explicit BedroomCloseup(CloseupRoom19_4* owner);

    Spot drawers_btn{this, "drawers_btn"};
    Clip drawer1{this, "drawer1"}, drawer2{this, "drawer2"};
    // the drawers in detail
    Clip drawers_closeup{this, "drawers_closeup"};
    Spot drawer1_btn{this, "drawers_closeup.drawer1_btn"}, drawer2_btn{this, "drawers_closeup.drawer2_btn"};
    Clip closeup_drawer1{this, "drawers_closeup.drawer1"}, closeup_drawer2{this, "drawers_closeup.drawer2"},
        wheel{this, "drawers_closeup.wheel"};

    void showDrawers();
    void openDrawer1();
    void openDrawer2();
    void takeWheel();
};

}  // namespace quorvel::rooms::room19
