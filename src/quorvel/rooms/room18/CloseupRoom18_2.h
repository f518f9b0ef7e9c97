#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room18;
}

namespace quorvel::rooms::room18 {

// The workbench: the fuses, the car jack and, behind the jack, the tyre compressor.
class CloseupRoom18_2 : public Closeup<CloseupRoom18_2, Room18> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room18::CloseupRoom18_2";
    CloseupRoom18_2();

    Clip fuses{this, "fuses"}, car_jack{this, "car_jack"};
    Spot inflate_btn{this, "inflate_btn"};

    void collectFuses();
    void collectJack();
    void inflateTyre();
};

}  // namespace quorvel::rooms::room18
