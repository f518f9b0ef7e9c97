#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room9;
}

namespace quorvel::rooms::room9 {

class WheelPuzzle;

// The chest with its sliding wheel lock; the crowbar lies inside.
class CloseupRoom9_1 : public Closeup<CloseupRoom9_1, Room9> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room9::CloseupRoom9_1";
    CloseupRoom9_1();

    Spot unlock_puzzle_btn{this, "unlock_puzzle_btn"};
    Clip chest_open{this, "chest_open"}, crawbar{this, "crawbar"}, key{this, "key"},
        mini_lock_puzzle{this, "mini_lock_puzzle"};

    // kept out of the closeup until it is first opened; on top again at every opening
    std::shared_ptr<WheelPuzzle> wheelPuzzle;

    void openLock();
    // the wheel lock, 0.5 s after it is solved
    void PuzzleComplete();
    void takeCrawbar();

private:
    bool chestOpen_ = false;
};

}  // namespace quorvel::rooms::room9
