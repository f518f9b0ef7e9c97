#pragma once
#include <memory>
#include <string>

#include "quorvel/rooms/RewardAnimation.h"
#include "runtime/DisplayObject.h"
#include "runtime/MovieClip.h"

namespace quorvel::rooms {

// The steps of handing a room its target object, taken in the order the room
// gives them ("succ" is the room's own FXSounds call):
//
//     TargetHandOver target("objRoom11", 49);
//     target.freezeInventory();
//     target.addItem(615, 388);
//     reward_ = target.reward(*animation, *room11Target);
class TargetHandOver {
public:
    // c: the room's offset of the special slot. The receiving slot is read
    // here, before the object arrives.
    TargetHandOver(std::string type, int c);

    // int(slot x 90.5 + c)
    int slotY() const { return slotY_; }
    // The special slot shown at slotY; the inventory freezes.
    void freezeInventory() const;
    // The object flies in from its clip's own place, or from (x, y).
    void addItem(const runtime::DisplayObject& from) const;
    void addItem(int x, int y) const;
    // The reward animation with the current room's picture scale and rise.
    std::shared_ptr<RewardAnimation> reward(runtime::MovieClip& clip, runtime::DisplayObject& picture) const;

private:
    std::string type_;
    int slotY_;
};

}  // namespace quorvel::rooms
