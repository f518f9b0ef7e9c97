/*
 * Runs the control desk in two phases. At first only the colour overlay can be opened; when its
 * puzzle is solved, energyPuzzleComplete takes that handler away and wires the power and dome
 * handlers instead. The power handlers reach beyond the desk to the rays in the room and in
 * CloseupRoom15_1, and powerOn also reads that closeup's elctricityPuzzleComplete flag to choose
 * its outcome.
 */
#include "quorvel/rooms/room15/CloseupRoom15_2.h"

#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room15.h"
#include "quorvel/rooms/room15/CloseupRoom15_1.h"
#include "quorvel/rooms/room15/CloseupRoom15_5.h"
#include "quorvel/rooms/room15/PuzzleColors.h"

namespace quorvel::rooms::room15 {

CloseupRoom15_2::CloseupRoom15_2() {
    exposeBool("electricityOn", &electricityOn);

    for (auto* c : {color_puzzle_comp.get(), controls.get(), electricity_on.get(), electricity_off.get(),
                    glass_dome_on.get(), glass_dome_off.get()})
        c->setVisible(false);
    pColors = addOverlay<PuzzleColors>("pColors");

    onPress(colors_btn, &CloseupRoom15_2::showColors);
}

void CloseupRoom15_2::showColors() {
    pColors->setVisible(true);
    FXSounds::doPlay("Click");
}

void CloseupRoom15_2::energyPuzzleComplete() {
    // std::exchange returns the old flag, so a second call leaves here before it can wire the
    // handlers again.
    if (std::exchange(controlsLive_, true)) return;
    color_puzzle_comp->setVisible(true);
    // The call comes from a delayed callback of the overlay itself; the pColors pointer keeps the
    // overlay alive after it leaves the display list.
    pColors->setVisible(false);
    // solved for good: the overlay leaves the desk
    if (pColors->parent() == this) removeChild(pColors.get());
    onPress(e_off, &CloseupRoom15_2::powerOff);
    onPress(e_on, &CloseupRoom15_2::powerOn);
    onPress(d_on, &CloseupRoom15_2::domeDown);
    onPress(d_off, &CloseupRoom15_2::domeUp);
    offPress(colors_btn, &CloseupRoom15_2::showColors);
    controls->setVisible(true);
    electricity_off->setVisible(false);
    electricity_on->setVisible(true);
    glass_dome_on->setVisible(true);
}

// ---- the power switch

void CloseupRoom15_2::powerOff() {
    FXSounds::doPlay("PowerOff");
    electricityOn = false;
    electricity_on->setVisible(false);
    electricity_off->setVisible(true);
    scene().closeup<CloseupRoom15_1>(1).rays->setVisible(false);
    scene().rays1->setVisible(false);
    offPress(e_off, &CloseupRoom15_2::powerOff);
    onPress(e_on, &CloseupRoom15_2::powerOn);
}

void CloseupRoom15_2::powerOn() {
    FXSounds::doPlay("PowerOn");
    auto& room = scene();
    auto& c1 = room.closeup<CloseupRoom15_1>(1);
    electricity_on->setVisible(true);
    electricity_off->setVisible(false);
    electricityOn = true;
    offPress(e_on, &CloseupRoom15_2::powerOn);
    // While the panel is unsolved the rays come back and powerOff is wired again, so the power can
    // be switched repeatedly.
    if (!c1.elctricityPuzzleComplete) {
        c1.rays->setVisible(true);
        room.rays1->setVisible(true);
        onPress(e_off, &CloseupRoom15_2::powerOff);
        return;
    }
    // the panel sends the power to the machine; the rays stay out
    room.electricity_on->setVisible(true);
    // CloseupRoom15_5::onHand tests whether this clip is visible, so showing it is what lets the
    // machine work.
    room.closeup<CloseupRoom15_5>(5).lightning->setVisible(true);
    offPress(e_off, &CloseupRoom15_2::powerOff);
}

// ---- the dome switch, whatever the power

void CloseupRoom15_2::domeDown() {
    glass_dome_on->setVisible(true);
    glass_dome_off->setVisible(false);
}

void CloseupRoom15_2::domeUp() {
    FXSounds::doPlay("Lift");
    glass_dome_on->setVisible(false);
    glass_dome_off->setVisible(true);
    // Both dome handlers go, so the dome can't be lowered again once the object is free.
    offPress(d_on, &CloseupRoom15_2::domeDown);
    offPress(d_off, &CloseupRoom15_2::domeUp);
    auto& room = scene();
    room.glass->setVisible(false);
    room.object_locked->setVisible(false);
    room.object_free->setVisible(true);
    auto& c1 = room.closeup<CloseupRoom15_1>(1);
    c1.glass->setVisible(false);
    c1.object_locked->setVisible(false);
}

}  // namespace quorvel::rooms::room15
