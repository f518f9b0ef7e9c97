/*
 * Hands the sculpture over once: the click hides it here and in the owning closeup, opens the way
 * out, marks the room complete and starts the reward.
 */
#include "quorvel/rooms/room17/SafeCloseup.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room17.h"
#include "quorvel/rooms/TargetHandOver.h"
#include "quorvel/rooms/room17/CloseupRoom17_3.h"
#include "quorvel/rooms/room17/CloseupRoom17_5.h"

namespace quorvel::rooms::room17 {

SafeCloseup::SafeCloseup(CloseupRoom17_3* owner) : Overlay(owner) {
    animation->setVisible(false);
    onPress(object_btn, &SafeCloseup::onObjectClick);
}

void SafeCloseup::onObjectClick() {
    auto& room = scene();
    if (room.room17Complete) return;
    offPress(object_btn, &SafeCloseup::onObjectClick);
    FXSounds::doPlay("succ");
    room17obj->setVisible(false);
    main->target->setVisible(false);
    room.door_main_closed->setVisible(false);
    room.closeup<CloseupRoom17_5>(5).door_closed->setVisible(false);
    // CloseupRoom17_5::onExit lets the player leave only when this flag is set.
    room.room17Complete = true;
    TargetHandOver target("room17Obj", 49);
    target.addItem(*object_btn);
    target.freezeInventory();
    // The hand-over object is local, so the reward is kept in a member beyond this call.
    reward_ = target.reward(*animation, *room17Target);
}

}  // namespace quorvel::rooms::room17
