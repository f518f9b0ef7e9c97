#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room16;
}

namespace quorvel::rooms::room16 {

// The camera's power plug, lying beside its socket.
class CloseupRoom16_1 : public Closeup<CloseupRoom16_1, Room16> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room16::CloseupRoom16_1";
    CloseupRoom16_1();

    Spot plug_btn{this, "plug_btn"};
    Clip plug_on{this, "plug_on"};

    void connectPlug();

private:
    bool connected_ = false;
};

}  // namespace quorvel::rooms::room16
