#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room9;
}

namespace quorvel::rooms::room9 {

// The window with the key on its sill and the vent that the crowbar prises
// open, with the two valves inside.
class CloseupRoom9_2 : public Closeup<CloseupRoom9_2, Room9> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room9::CloseupRoom9_2";
    CloseupRoom9_2();

    Spot window_closeup_btn{this, "window_closeup_btn"}, vent_closeup_btn{this, "vent_closeup_btn"};
    Clip key{this, "key"}, vent_door{this, "vent_door"}, element1{this, "element1"}, element2{this, "element2"};
    // inner views
    Clip window_closeup{this, "window_closeup"}, window_key{this, "window_closeup.key"};
    Clip vent_closeup{this, "vent_closeup"}, vent_element1{this, "vent_closeup.element1"},
        vent_element2{this, "vent_closeup.element2"};

    void showWindow();
    void takeKey();
    void openVent();
    void showVent();
    void takeValve(runtime::Event* e);
};

}  // namespace quorvel::rooms::room9
