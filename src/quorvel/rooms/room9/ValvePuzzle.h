#pragma once
#include <array>

#include "quorvel/rooms/Overlay.h"
#include "quorvel/rooms/room9/QuarterTurns.h"

namespace quorvel::rooms {
class Room9;
}

namespace quorvel::rooms::room9 {

class CloseupRoom9_4;

// The cage's valve board: the two valves from the vent go into two sockets,
// then four valves are turned in quarter turns until they all point their way.
class ValvePuzzle : public Overlay<ValvePuzzle, Room9, CloseupRoom9_4> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room9::ValvePuzzle";
    explicit ValvePuzzle(CloseupRoom9_4* owner);

    static constexpr int VALVES = 4;
    static constexpr std::array<int, VALVES> goal{90, -90, -90, 90};

    // btn_v1 takes valve v1, btn_v2 valve v4
    Spot btn_v1{this, "btn_v1"}, btn_v2{this, "btn_v2"};
    Children<runtime::MovieClip, VALVES> valves{this, "v{n}"};

    bool puzzleActive = false;

    void onSocketClick(runtime::Event* e);
    void onValveClick(runtime::Event* e);

    // valve k's angle in degrees
    int angleOf(int valve) const { return turns_[valve - 1].degrees(); }

private:
    void checkGoal();

    std::array<QuarterTurns, VALVES> turns_{};
};

}  // namespace quorvel::rooms::room9
