/*
 * Moving the rug uncovers the lens piece and lets it take presses; both steps are reported to the
 * room's tutorial.
 */
#include "quorvel/rooms/room1/CloseupRoom1_1.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room1.h"

namespace quorvel::rooms::room1 {

CloseupRoom1_1::CloseupRoom1_1() {
    // the piece lies under the rug until the rug is moved
    lupa->setMouseEnabled(false);
    onPress(carpet, &CloseupRoom1_1::onCarpetClick);
    onPress(lupa, &CloseupRoom1_1::onLupaClick);
}

void CloseupRoom1_1::onCarpetClick() {
    FXSounds::doPlay("Fabric");
    carpet->setVisible(false);
    scene().carpet->setVisible(false);
    scene().tutorialAction(2);
    lupa->setMouseEnabled(true);
}

void CloseupRoom1_1::onLupaClick() {
    // pickUp returns false when the piece is already hidden, so step 3 is reported just for the
    // press that takes it.
    if (!pickUp(*lupa, "ItemLupa1Room1", 630, 316, {scene().lupa1.get()})) return;
    scene().tutorialAction(3);
}

}  // namespace quorvel::rooms::room1
