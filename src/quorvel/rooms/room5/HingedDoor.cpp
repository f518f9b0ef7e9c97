/*
 * Opens a door once and reports whether this call did it; the door's own visibility is the only
 * record, so the caller must hide it at setup.
 */
#include "quorvel/rooms/room5/HingedDoor.h"

#include "quorvel/FXSounds.h"

namespace quorvel::rooms::room5 {

bool HingedDoor::open(runtime::DisplayObject& door, runtime::DisplayObject& sceneDoor) {
    if (door.visible()) return false;
    FXSounds::doPlay("DoorCreak");
    door.setVisible(true);
    sceneDoor.setVisible(true);
    return true;
}

}  // namespace quorvel::rooms::room5
