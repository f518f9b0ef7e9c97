#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room14;
}

namespace quorvel::rooms::room14 {

class SquarePuzzle;

// The drawer, locked by a panel of lights; inside, the scissors and a second sample.
class CloseupRoom14_2 : public Closeup<CloseupRoom14_2, Room14> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room14::CloseupRoom14_2";
    CloseupRoom14_2();

    Spot unlock_btn{this, "unlock_btn"};
    Clip unlock_puzzle{this, "unlock_puzzle"}, door_open{this, "door_open"}, scissors{this, "scissors"},
        sample2{this, "sample2"};
    // the open drawer
    Clip drawer_closeup{this, "drawer_closeup"}, scissors2{this, "drawer_closeup.scissors2"},
        drawerSample2{this, "drawer_closeup.sample2"};

    std::shared_ptr<SquarePuzzle> sqrPuzzle;

    bool lockOpen() const { return lockOpen_; }

    void initUnlockPuzzle();
    // called by the light puzzle once it is solved
    void CubePuzzleComplete();
    void showDrawerCloseup();
    void collectScissors();
    void collectSample2();

private:
    void onUnlock();

    bool lockOpen_ = false;
};

}  // namespace quorvel::rooms::room14
