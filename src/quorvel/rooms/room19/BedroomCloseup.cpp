/*
 * Shows the drawers, opens each one once and hands over the wheel. Opening a drawer reveals it
 * both in the cabin view and in the detail view, which keeps the two pictures in step. The second
 * drawer's button has two jobs in turn: openDrawer2 replaces itself with takeWheel.
 */
#include "quorvel/rooms/room19/BedroomCloseup.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room19.h"

namespace quorvel::rooms::room19 {

BedroomCloseup::BedroomCloseup(CloseupRoom19_4* owner) : Overlay(owner) {
    for (auto* c : {drawer1.get(), drawer2.get(), drawers_closeup.get(), closeup_drawer1.get(), closeup_drawer2.get(),
                    wheel.get()})
        c->setVisible(false);
    onPress(drawers_btn, &BedroomCloseup::showDrawers);
    onPress(drawer1_btn, &BedroomCloseup::openDrawer1);
    onPress(drawer2_btn, &BedroomCloseup::openDrawer2);
}

void BedroomCloseup::showDrawers() {
    drawers_closeup->setVisible(true);
    FXSounds::doPlay("Click");
}

// The first drawer is empty.
void BedroomCloseup::openDrawer1() {
    offPress(drawer1_btn, &BedroomCloseup::openDrawer1);
    drawer1->setVisible(true);
    closeup_drawer1->setVisible(true);
    FXSounds::doPlay("MovePainting");
}

void BedroomCloseup::openDrawer2() {
    // Taken off first, so that later presses on this button reach takeWheel alone and do not open
    // the drawer again.
    offPress(drawer2_btn, &BedroomCloseup::openDrawer2);
    drawer2->setVisible(true);
    closeup_drawer2->setVisible(true);
    wheel->setVisible(true);
    FXSounds::doPlay("MovePainting");
    onPress(drawer2_btn, &BedroomCloseup::takeWheel);
}

// The button's place in the scene, read as game coordinates.
void BedroomCloseup::takeWheel() {
    // The handler goes only if pickUp reports success; otherwise the button can be pressed again.
    // The casts drop any fraction, so an x of 400.6 is passed as 225.
    if (pickUp(*wheel, "room19Wheel", int(drawer2_btn->x() - 175), int(drawer2_btn->y())))
        offPress(drawer2_btn, &BedroomCloseup::takeWheel);
}

}  // namespace quorvel::rooms::room19
