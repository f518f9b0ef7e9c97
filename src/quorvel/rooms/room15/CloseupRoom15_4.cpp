/*
 * Shows one of four clue clips, chosen by the spot pressed and the flashlight selected in the
 * inventory. A press lights the clip through onSpot, and lightsOff checks the selection on every
 * frame event to hide clues of a flashlight no longer selected.
 */
#include "quorvel/rooms/room15/CloseupRoom15_4.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room15.h"

namespace quorvel::rooms::room15 {

using runtime::Event;
using ui::Inventory;

CloseupRoom15_4::CloseupRoom15_4() {
    for (auto* c : clues()) c->setVisible(false);
    onPress(btn_1, &CloseupRoom15_4::onSpot);
    onPress(btn_2, &CloseupRoom15_4::onSpot);
    // open or not: a clue lasts only as long as its flashlight is selected
    addEventListener(Event::ENTER_FRAME, this, &CloseupRoom15_4::lightsOff);
}

void CloseupRoom15_4::onSpot(Event* e) {
    // A null event counts as the first spot.
    bool second = e && e->currentTarget == btn_2.get();
    auto type = Inventory::getSelectedType();
    runtime::MovieClip* lit = nullptr;
    if (type == "red_flashlight") lit = second ? red2.get() : red1.get();
    else if (type == "purple_flashlight") lit = second ? purple2.get() : purple1.get();
    if (!lit) return;
    FXSounds::doPlay("flashlight");
    // One pass shows the chosen clip and hides the other three: red2 replaces red1 when the second
    // spot is pressed.
    for (auto* c : clues()) c->setVisible(c == lit);
}

void CloseupRoom15_4::lightsOff(Event*) {
    auto type = Inventory::getSelectedType();
    if (type != "red_flashlight") {
        red1->setVisible(false);
        red2->setVisible(false);
    }
    if (type != "purple_flashlight") {
        purple1->setVisible(false);
        purple2->setVisible(false);
    }
}

}  // namespace quorvel::rooms::room15
