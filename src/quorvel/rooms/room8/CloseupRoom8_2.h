#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room8;
}

namespace quorvel::rooms::room8 {

// The floor under the chandelier, where the ladder is set up, and the
// chandelier up close with the first key part tied to it.
class CloseupRoom8_2 : public Closeup<CloseupRoom8_2, Room8> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room8::CloseupRoom8_2";
    CloseupRoom8_2();

    Spot ladder_btn{this, "ladder_btn"}, chandelier_btn{this, "chandelier_btn"};
    Clip ladder{this, "ladder"};
    // the chandelier up close
    Clip chandelier_closeup{this, "chandelier_closeup"};
    Clip key_part1{this, "chandelier_closeup.key_part1"};

    void setLadder();
    void showChandelier();
    void cutKeyPart();
};

}  // namespace quorvel::rooms::room8
