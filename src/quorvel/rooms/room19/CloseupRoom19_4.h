#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room19;
}

namespace quorvel::rooms::room19 {

class BedroomCloseup;
class NavPuzzle;
class UnlockPuzzle;

// The cabin door with its lock, the knife and the navigation screen.
class CloseupRoom19_4 : public Closeup<CloseupRoom19_4, Room19> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room19::CloseupRoom19_4";
    CloseupRoom19_4();

    Spot door_btn{this, "door_btn"}, knife_btn{this, "knife_btn"}, nav_puzzle_btn{this, "nav_puzzle_btn"};
    Clip door_closed{this, "door_closed"}, knife{this, "knife"}, screen_off{this, "screen_off"};

    // made in this order, so the cabin view lies on top
    std::shared_ptr<UnlockPuzzle> unlockPzl;
    std::shared_ptr<NavPuzzle> NavPzl;
    std::shared_ptr<BedroomCloseup> bedrmCloseup;

    void showLock();
    void showCabin();
    void takeKnife();
    void showNavPuzzle();
    // called by the door lock once it is open
    void unlockComplete();
};

}  // namespace quorvel::rooms::room19
