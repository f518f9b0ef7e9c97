/*
 * Passes a room's target object to the inventory; the slot position is worked out once at
 * construction and used later by freezeInventory.
 */
#include "quorvel/rooms/TargetHandOver.h"

#include "quorvel/Room.h"
#include "quorvel/ui/Inventory.h"

namespace quorvel::rooms {

using ui::Inventory;

// Truncated after c is added: slot 2 with c 47 gives int(181 + 47) = 228.
TargetHandOver::TargetHandOver(std::string type, int c)
    : type_(std::move(type)), slotY_(int(Inventory::findFirstFreeSlot() * 90.5 + c)) {}

void TargetHandOver::freezeInventory() const { Inventory::addSpecialSlot(slotY_); }

void TargetHandOver::addItem(const runtime::DisplayObject& from) const { addItem(int(from.x()), int(from.y())); }

void TargetHandOver::addItem(int x, int y) const { Inventory::addItem(type_, x, y); }

std::shared_ptr<RewardAnimation> TargetHandOver::reward(runtime::MovieClip& clip, runtime::DisplayObject& picture) const {
    // Without a current room, the reward is asked for with room id 0.
    int room = Room::currentInstance ? Room::currentInstance->roomId : 0;
    return RewardAnimation::forRoom(room, clip, picture);
}

}  // namespace quorvel::rooms
