/*
 * Uses one press area for two steps: the first tap opens the drawer here and in the scene and
 * shows the part, the second takes the part and retires the button.
 */
#include "quorvel/rooms/room4/CloseupRoom4_3.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room4.h"

namespace quorvel::rooms::room4 {

CloseupRoom4_3::CloseupRoom4_3() {
    btn_drawer->setVisible(true);
    open_drawer->setVisible(false);
    part->setVisible(false);
    // the part is taken through the drawer's press area above it
    part->setMouseEnabled(false);
    onClick(btn_drawer, &CloseupRoom4_3::onDrawerClick);
}

void CloseupRoom4_3::onDrawerClick() {
    // The open drawer's visibility is what tells the first tap from the second.
    if (!open_drawer->visible()) {
        FXSounds::doPlay("Unlock");
        open_drawer->setVisible(true);
        part->setVisible(true);
        scene().open_drawer2->setVisible(true);
        return;
    }
    pickUp(*part, "ItemPart1Room4", 600, 360);
    btn_drawer->setVisible(false);
    offClick(btn_drawer, &CloseupRoom4_3::onDrawerClick);
}

}  // namespace quorvel::rooms::room4
