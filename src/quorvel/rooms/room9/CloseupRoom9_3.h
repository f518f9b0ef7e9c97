#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room9;
}

namespace quorvel::rooms::room9 {

// Two vases that the hammer breaks, the first hiding a brush, and a rusty
// shield whose rust the brush takes off to show a hint.
class CloseupRoom9_3 : public Closeup<CloseupRoom9_3, Room9> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room9::CloseupRoom9_3";
    CloseupRoom9_3();

    Clip delva1{this, "delva1"}, delva2{this, "delva2"}, delva1_br{this, "delva1_br"}, delva2_br{this, "delva2_br"},
        brush{this, "brush"}, rust{this, "rust"}, door_open{this, "door_open"};
    Spot shield_closeup_btn{this, "shield_closeup_btn"};
    // inner view
    Clip shield_closeup{this, "shield_closeup"}, shield_rust{this, "shield_closeup.rust"};

    void breakVase(runtime::Event* e);
    void takeBrush();
    void showShield();
    void cleanRust();
};

}  // namespace quorvel::rooms::room9
