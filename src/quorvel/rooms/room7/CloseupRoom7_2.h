#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room7;
}

namespace quorvel::rooms::room7 {

// The power switch, live until the hall runs on backup power, beside the tool
// cabinet with the saw; a second bracket lies on the floor.
class CloseupRoom7_2 : public Closeup<CloseupRoom7_2, Room7> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room7::CloseupRoom7_2";
    CloseupRoom7_2();

    Clip power_switch{this, "power_switch"}, sparks{this, "sparks"}, cabinet_closed{this, "cabinet_closed"},
        saw{this, "saw"}, bracket{this, "bracket"};

    void onPowerSwitchClick();
    void onCabinetClick();
    void onSawClick();
    void onBracketClick();
};

}  // namespace quorvel::rooms::room7
