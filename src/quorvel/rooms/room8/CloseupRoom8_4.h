#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room8;
}

namespace quorvel::rooms::room8 {

// The stage curtain, the way out once the knife has cut it, with the glue and
// the ladder beside it.
class CloseupRoom8_4 : public Closeup<CloseupRoom8_4, Room8> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room8::CloseupRoom8_4";
    CloseupRoom8_4();

    Clip glue{this, "glue"}, ladder{this, "ladder"}, curtain_cut{this, "curtain_cut"};
    Spot curtain_btn{this, "curtain_btn"};

    void takeGlue();
    void takeLadder();
    void onCurtainClick();
};

}  // namespace quorvel::rooms::room8
