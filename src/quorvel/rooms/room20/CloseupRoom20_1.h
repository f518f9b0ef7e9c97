#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room20;
}

namespace quorvel::rooms::room20 {

class UnlockPuzzle;

// The exit door with its lock and the scissors.
class CloseupRoom20_1 : public Closeup<CloseupRoom20_1, Room20> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room20::CloseupRoom20_1";
    CloseupRoom20_1();

    Clip scissors{this, "scissors"}, door_closed{this, "door_closed"}, puzzle_start{this, "puzzle_start"},
        puzzle_end{this, "puzzle_end"};
    Spot unlock_btn{this, "unlock_btn"};
    std::shared_ptr<UnlockPuzzle> unlockPzl;
    bool doorOpen = false;

    // The door lock hands itself back here once opened.
    void unlockPuzzleComplete();

private:
    void onScissors();
    void onUnlockBtn();
};

}  // namespace quorvel::rooms::room20
