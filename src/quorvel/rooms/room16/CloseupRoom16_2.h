#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room16;
}

namespace quorvel::rooms::room16 {

// The news desk with the USB drive on it.
class CloseupRoom16_2 : public Closeup<CloseupRoom16_2, Room16> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room16::CloseupRoom16_2";
    CloseupRoom16_2();

    Clip usb_drive{this, "usb_drive"};

    void collectUSB();
};

}  // namespace quorvel::rooms::room16
