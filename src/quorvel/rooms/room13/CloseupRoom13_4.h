#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class RewardAnimation;
class Room13;
}  // namespace quorvel::rooms

namespace quorvel::rooms::room13 {

class LockView;

// The covered table: under the cover, the ring closeup with its stage lamps,
// the symbol lock that guards the ring, and the ring itself.
class CloseupRoom13_4 : public Closeup<CloseupRoom13_4, Room13> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room13::CloseupRoom13_4";
    CloseupRoom13_4();

    Spot table_btn{this, "table_btn"};
    Clip table_covered{this, "table_covered"}, puzzle_cover{this, "puzzle_cover"}, ring{this, "ring"};
    Clip ring_closeup{this, "ring_closeup"};
    Spot lock_view_btn{this, "ring_closeup.lock_view_btn"};
    Clip cover{this, "ring_closeup.cover"}, red_lights{this, "ring_closeup.red_lights"},
        objRoom13{this, "ring_closeup.objRoom13"}, animation{this, "ring_closeup.animation"},
        room13Target{this, "ring_closeup.animation.room13Target"};
    // ring_closeup.light1 .. light3
    Children<runtime::MovieClip, 3> lights{this, "ring_closeup.light{n}"};

    std::shared_ptr<LockView> lockView;

    bool room13Complete = false;

    void removeCover();
    void showRingCloseup();
    void showLockView();
    void onObjectClick();
    // The symbol lock has taken its third stage: it opens 0.8 s later.
    void unlockComplete();

    const std::shared_ptr<RewardAnimation>& reward() const { return reward_; }

private:
    void unlock();

    std::shared_ptr<RewardAnimation> reward_;
};

}  // namespace quorvel::rooms::room13
