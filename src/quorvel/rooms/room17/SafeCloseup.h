/*
 * Declares the overlay whose single press gives out the sculpture and which then holds the reward
 * for others to read.
 */
#pragma once
#include <memory>

#include "quorvel/rooms/Overlay.h"

namespace quorvel::rooms {
// A forward declaration is enough, as a shared_ptr member may point to an incomplete type.
class RewardAnimation;
class Room17;
}  // namespace quorvel::rooms

namespace quorvel::rooms::room17 {

class CloseupRoom17_3;

// The open safe with the sculpture.
class SafeCloseup : public Overlay<SafeCloseup, Room17, CloseupRoom17_3> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room17::SafeCloseup";
    explicit SafeCloseup(CloseupRoom17_3* owner);

    Spot object_btn{this, "object_btn"};
    Clip room17obj{this, "room17obj"}, animation{this, "animation"}, room17Target{this, "animation.room17Target"};

    void onObjectClick();

    // Null until onObjectClick has handed the sculpture over.
    const std::shared_ptr<RewardAnimation>& reward() const { return reward_; }

private:
    std::shared_ptr<RewardAnimation> reward_;
};

}  // namespace quorvel::rooms::room17
