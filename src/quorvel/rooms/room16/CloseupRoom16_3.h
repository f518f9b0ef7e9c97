#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room16;
}

namespace quorvel::rooms::room16 {

class CirclePuzzle;

// The exit door, and the cover over the two slider knobs with its dial lock.
class CloseupRoom16_3 : public Closeup<CloseupRoom16_3, Room16> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room16::CloseupRoom16_3";
    CloseupRoom16_3();

    Spot circle_puzzle_btn{this, "circle_puzzle_btn"}, exit_btn{this, "exit_btn"};
    Clip cover{this, "cover"}, door_open{this, "door_open"}, no_file{this, "no_file"};

    std::shared_ptr<CirclePuzzle> circPzl;

    void showCirclePuzzle();
    void onExit();
};

}  // namespace quorvel::rooms::room16
