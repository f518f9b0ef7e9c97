/*
 * Drives the drawer with a single button whose effect depends on drawer_: unlock, take the
 * sprocket, then nothing.
 */
#include "quorvel/rooms/room17/BedroomCloseup2.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room17.h"
#include "quorvel/rooms/room17/CloseupRoom17_1.h"

namespace quorvel::rooms::room17 {

using ui::Inventory;

BedroomCloseup2::BedroomCloseup2(CloseupRoom17_1* owner) : Overlay(owner) {
    onPress(drawer_btn, &BedroomCloseup2::onDrawer);
}

void BedroomCloseup2::onDrawer() {
    switch (drawer_) {
        case Drawer::KeyWanted:
            // The key must be the selected item; otherwise the drawer stays at KeyWanted.
            if (!Inventory::isSelected("room17Key")) return;
            drawer_ = Drawer::SprocketToTake;
            drawer_closed->setVisible(false);
            // The bedroom behind this view has its own picture of the closed drawer, so both are
            // hidden together.
            main->cabinet_closed->setVisible(false);
            FXSounds::doPlay("Unlock");
            Inventory::removeType("room17Key");
            break;
        case Drawer::SprocketToTake:
            drawer_ = Drawer::Empty;
            pickUp(*sprocket, "room17Sprocket", 511, 528, {main->sprocket2.get()});
            break;
        case Drawer::Empty: break;
    }
}

}  // namespace quorvel::rooms::room17
