#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class RewardAnimation;
class Room9;
}  // namespace quorvel::rooms

namespace quorvel::rooms::room9 {

class ValvePuzzle;

// The cage with the sword: a lock that takes the window key and a valve board
// whose four valves must point their ways; with both done the cage opens.
class CloseupRoom9_4 : public Closeup<CloseupRoom9_4, Room9> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room9::CloseupRoom9_4";
    CloseupRoom9_4();

    Spot lock_btn{this, "lock_btn"}, puzzle_btn{this, "puzzle_btn"}, sword_btn{this, "sword_btn"};
    // the valves v1 to v4 of the board as the closeup shows them
    Clip pin1{this, "pin1"}, pin2{this, "pin2"}, pin3{this, "pin3"}, pin4{this, "pin4"};
    Clip key{this, "key"}, door_open{this, "door_open"}, sword{this, "sword"};
    // inner views
    Clip lock_closeup{this, "lock_closeup"}, lock_key{this, "lock_closeup.key"};
    Spot key_btn{this, "lock_closeup.key_btn"};
    Clip swordCloseup{this, "swordCloseup"}, swordView_sword{this, "swordCloseup.sword"},
        animation{this, "swordCloseup.animation"}, room9Target{this, "swordCloseup.animation.room9Target"};

    // kept out of the closeup until it is first opened; on top again at every opening
    std::shared_ptr<ValvePuzzle> valvePuzzle;

    // set by the valve board once its valves point their ways
    bool valveComplete = false;
    // the room's completion flag: the sword has been taken
    bool room9Complete = false;

    void showLock();
    void insertKey();
    void showValves();
    void showSword();
    void takeSword();

    bool cageOpen() const { return cageOpen_; }
    const std::shared_ptr<RewardAnimation>& reward() const { return reward_; }

private:
    // every frame from the key's insertion until the cage opens
    void testCage(runtime::Event* e);
    void openCage();

    bool cageOpen_ = false;
    std::shared_ptr<RewardAnimation> reward_;
};

}  // namespace quorvel::rooms::room9
