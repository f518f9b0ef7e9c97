/*
 * Sends the first cabinet click to the doors and later ones to the lock overlay, as
 * HingedDoor::open returns false once they are open.
 */
#include "quorvel/rooms/room5/CloseupRoom5_5.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room5.h"
#include "quorvel/rooms/room5/HingedDoor.h"
#include "quorvel/rooms/room5/LockPuzzle.h"

namespace quorvel::rooms::room5 {

CloseupRoom5_5::CloseupRoom5_5() {
    door_open->setVisible(false);
    // LockPuzzle::openChest shows it after the code is set.
    chest_open->setVisible(false);
    lockPuzzle = addOverlay<LockPuzzle>("lockPuzzle");
    onClick(btn_interaction, &CloseupRoom5_5::onCabinetClick);
}

void CloseupRoom5_5::onCabinetClick() {
    if (HingedDoor::open(*door_open, *scene().open_door1)) return;
    FXSounds::doPlay("Click");
    lockPuzzle->setVisible(true);
}

}  // namespace quorvel::rooms::room5
