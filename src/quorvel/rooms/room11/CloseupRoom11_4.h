#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room11;
}

namespace quorvel::rooms::room11 {

// The water tap that fills the empty water bucket.
class CloseupRoom11_4 : public Closeup<CloseupRoom11_4, Room11> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room11::CloseupRoom11_4";
    CloseupRoom11_4();

    Spot water_btn{this, "water_btn"};

    void fillBucket();

private:
    bool filled_ = false;
};

}  // namespace quorvel::rooms::room11
