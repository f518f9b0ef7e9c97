#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room19;
}

namespace quorvel::rooms::room19 {

class ChestPuzzle;

// The chest on deck: its sliding lock, then the ignition key inside.
class CloseupRoom19_2 : public Closeup<CloseupRoom19_2, Room19> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room19::CloseupRoom19_2";
    CloseupRoom19_2();

    Spot chest_btn{this, "chest_btn"};
    Clip trunk_closed{this, "trunk_closed"}, key{this, "key"}, puzzle_lock1{this, "puzzle_lock1"},
        puzzle_lock2{this, "puzzle_lock2"};

    std::shared_ptr<ChestPuzzle> chestPzl;

    void showChestPuzzle();
    void takeKey();
    // called by the chest puzzle the moment it is solved
    void puzzleComplete();
};

}  // namespace quorvel::rooms::room19
