/*
 * Opens the drawer on a press and only then makes the flashlight collectable; a successful pickup
 * also shows the drawer open in the room.
 */
#include "quorvel/rooms/room15/CloseupRoom15_3.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room15.h"

namespace quorvel::rooms::room15 {

CloseupRoom15_3::CloseupRoom15_3() {
    drawer_open->setVisible(false);
    flashlight->setVisible(false);
    onPress(drawer_btn, &CloseupRoom15_3::openDrawer);
}

void CloseupRoom15_3::openDrawer() {
    // The first opening hides the button, so a later call stops here and can't wire the flashlight
    // twice.
    if (!drawer_btn->visible()) return;
    FXSounds::doPlay("TechnoMulti");
    flashlight->setVisible(true);
    drawer_open->setVisible(true);
    drawer_btn->setVisible(false);
    onPress(flashlight, &CloseupRoom15_3::collectFlashlight);
}

void CloseupRoom15_3::collectFlashlight() {
    if (!pickUp(*flashlight, "purple_flashlight")) return;
    scene().drawer_open->setVisible(true);
}

}  // namespace quorvel::rooms::room15
