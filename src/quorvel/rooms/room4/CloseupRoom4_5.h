/*
 * Keeps the lock's setting in the display clips themselves: the wheels' frames are the
 * combination, and the first wheel's visibility tells whether the handle is in place. Beyond the
 * clips, the box holds a flag for the sceptre being taken and the reward that comes of it.
 */
#pragma once
#include <array>
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class RewardAnimation;
class Room4;
}  // namespace quorvel::rooms

namespace quorvel::rooms::room4 {

// The sceptre box: a lock of four wheels, the first of them the handle, over
// the sceptre.
class CloseupRoom4_5 : public Closeup<CloseupRoom4_5, Room4> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room4::CloseupRoom4_5";
    CloseupRoom4_5();

    static constexpr int WHEELS = 4;
    static constexpr int WHEEL_FRAMES = 3;
    // Wanted frames in wheel order, counted from 1 to WHEEL_FRAMES.
    static constexpr std::array<int, WHEELS> goal = {1, 3, 1, 2};

    Clip skepter_lock{this, "skepter_lock"}, skepter{this, "skepter"}, animation{this, "animation"},
        room4Target{this, "animation.room4Target"};
    Children<runtime::MovieClip, WHEELS> wheels{this, "skepter_lock.l{n}"};
    Spot btn_handle{this, "skepter_lock.btn_handle"};

    bool solved() const;

    void onHandleClick();
    void onWheelClick(runtime::Event* e);
    void onSkepterClick();

    // Empty until the sceptre is taken.
    const std::shared_ptr<RewardAnimation>& reward() const { return reward_; }

private:
    void openBox();

    bool taken_ = false;
    std::shared_ptr<RewardAnimation> reward_;
};

}  // namespace quorvel::rooms::room4
