/*
 * Builds the two closer views together with the bedroom and gives each a button that shows it.
 * They keep this object as their owner, and BedroomCloseup2 uses that link to reach cabinet_closed
 * and sprocket2.
 */
#include "quorvel/rooms/room17/CloseupRoom17_1.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room17.h"
#include "quorvel/rooms/room17/BedroomCloseup1.h"
#include "quorvel/rooms/room17/BedroomCloseup2.h"

namespace quorvel::rooms::room17 {

CloseupRoom17_1::CloseupRoom17_1() {
    bedroom1 = addOverlay<BedroomCloseup1>("bedroom1");
    bedroom2 = addOverlay<BedroomCloseup2>("bedroom2");
    onPress(btn1, &CloseupRoom17_1::showBedroom1);
    onPress(btn2, &CloseupRoom17_1::showBedroom2);
}

void CloseupRoom17_1::showBedroom1() {
    bedroom1->setVisible(true);
    FXSounds::doPlay("Click");
}

void CloseupRoom17_1::showBedroom2() {
    bedroom2->setVisible(true);
    FXSounds::doPlay("Click");
}

}  // namespace quorvel::rooms::room17
