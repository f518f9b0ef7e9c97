/*
 * Chains the car, the panel and the cage into steps that unlock one another. Selected inventory
 * items open the trunk and remove the panel cover, while the two overlays open the panel door and
 * the cage through puzzleReady and unlockPuzzleComplete. Buttons are reused: a finished step takes
 * its handler off and puts the next one on, and flags keep it from running again. Taking the
 * object completes the room and starts the reward.
 */
#include "quorvel/rooms/room11/CloseupRoom11_1.h"

#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room11.h"
#include "quorvel/rooms/TargetHandOver.h"
#include "quorvel/rooms/room11/CloseupRoom11_5.h"
#include "quorvel/rooms/room11/ElectricPuzzle.h"
#include "quorvel/rooms/room11/PowerPuzzle.h"

namespace quorvel::rooms::room11 {

using ui::Inventory;

CloseupRoom11_1::CloseupRoom11_1() {
    exposeBool("room11Complete", &room11Complete);

    moskvich_closeup->setVisible(false);
    panel_closeup->setVisible(false);
    cage_closeup->setVisible(false);
    animation->setVisible(false);

    electricPuzzle = addOverlay<ElectricPuzzle>("electricPuzzle");
    powerPuzzle = addOverlay<PowerPuzzle>("powerPuzzle");

    // Only the two outer views are bound here; buttons inside them get their handlers when a view
    // opens or an earlier step is done.
    onPress(moskvich_btn, &CloseupRoom11_1::showMoskvichCloseup);
    onPress(panel_btn, &CloseupRoom11_1::showPanelCloseup);
}

// ---- car

void CloseupRoom11_1::showMoskvichCloseup() {
    moskvich_closeup->setVisible(true);
    // Once the trunk is open this button belongs to collectHose, so reopening the car view must
    // not put openTrunk back on it.
    if (!trunkOpen_) onPress(trunk_btn, &CloseupRoom11_1::openTrunk);
    FXSounds::doPlay("Click");
}

void CloseupRoom11_1::openTrunk() {
    // The crowbar has to be the selected item, not merely owned; otherwise the handler stays on
    // for another try.
    if (trunkOpen_ || !Inventory::isSelected("Room8Crawbar")) return;
    trunkOpen_ = true;
    trunk_closed->setVisible(false);
    car_trunk_closed->setVisible(false);
    scene().trunk_open->setVisible(true);
    FXSounds::doPlay("SafeOpen");
    Inventory::removeType("Room8Crawbar");
    offPress(trunk_btn, &CloseupRoom11_1::openTrunk);
    onPress(trunk_btn, &CloseupRoom11_1::collectHose);
}

void CloseupRoom11_1::collectHose() {
    // the trunk's hot spot stays; the hose is what is taken
    if (!hose->visible()) return;
    offPress(trunk_btn, &CloseupRoom11_1::collectHose);
    hose->setVisible(false);
    Inventory::addItem("Room8Hose", int(trunk_btn->x()), int(trunk_btn->y()));
}

// ---- panel

void CloseupRoom11_1::showPanelCloseup() {
    panel_closeup->setVisible(true);
    // What a press does depends on progress: with the cover on it tries the yellow bucket, with
    // the cover gone it shows the wire puzzle, and after the door has opened nothing more is
    // bound.
    if (!doorOpen_)
        onPress(wire_puzzle_btn, coverGone_ ? &CloseupRoom11_1::initWirePuzzle : &CloseupRoom11_1::showWirePuzzle);
    FXSounds::doPlay("Click");
}

void CloseupRoom11_1::showWirePuzzle() {
    if (coverGone_ || !Inventory::isSelected("Room8BcktYellow")) return;
    coverGone_ = true;
    cover->setVisible(false);
    panel_cover->setVisible(false);
    FXSounds::doPlay("Water");
    Inventory::removeType("Room8BcktYellow");
    offPress(wire_puzzle_btn, &CloseupRoom11_1::showWirePuzzle);
    onPress(wire_puzzle_btn, &CloseupRoom11_1::initWirePuzzle);
}

void CloseupRoom11_1::initWirePuzzle() {
    if (electricPuzzle) electricPuzzle->setVisible(true);
}

void CloseupRoom11_1::puzzleReady() {
    // Guards the whole step, so a repeated report cannot bind showCage a second time.
    if (std::exchange(doorOpen_, true)) return;
    door_closed->setVisible(false);
    panel_door_closed->setVisible(false);
    start_state->setVisible(false);
    if (electricPuzzle) {
        electricPuzzle->setVisible(false);
        // solved for good: the overlay leaves the closeup
        if (electricPuzzle->parent() == this) removeChild(electricPuzzle.get());
    }
    offPress(wire_puzzle_btn, &CloseupRoom11_1::initWirePuzzle);
    wire_puzzle_btn->setVisible(false);
    cage_closeup_btn->setVisible(true);
    // The cage button gets its handler only here, so pressing it leads nowhere until the wire
    // puzzle is solved.
    onPress(cage_closeup_btn, &CloseupRoom11_1::showCage);
    FXSounds::doPlay("DoorSciFi");
}

// ---- cage

void CloseupRoom11_1::showCage() {
    // This button first leads to the lock and later takes the object, so it must show until the
    // room is complete and stay hidden afterwards.
    if (!room11Complete) unlock_cage_btn->setVisible(true);
    cage_closeup->setVisible(true);
    // After the cage opens, the button carries onObjectClick instead, which the lock handler must
    // not join.
    if (!cageOpen_) onPress(unlock_cage_btn, &CloseupRoom11_1::cageLockPuzzle);
    FXSounds::doPlay("Click");
}

void CloseupRoom11_1::cageLockPuzzle() {
    if (cageOpen_) return;
    powerPuzzle->setVisible(true);
    FXSounds::doPlay("Click");
}

void CloseupRoom11_1::unlockPuzzleComplete() {
    if (std::exchange(cageOpen_, true)) return;
    puzzle_icon->setVisible(false);
    cage_door_closed->setVisible(false);
    powerPuzzle->setVisible(false);
    offPress(unlock_cage_btn, &CloseupRoom11_1::cageLockPuzzle);
    // The former lock area and the object itself now do the same thing; the exchange in
    // onObjectClick lets the first press count, and both handlers come off together.
    onPress(unlock_cage_btn, &CloseupRoom11_1::onObjectClick);
    onPress(object_room11, &CloseupRoom11_1::onObjectClick);
}

void CloseupRoom11_1::onObjectClick() {
    if (std::exchange(room11Complete, true)) return;
    offPress(unlock_cage_btn, &CloseupRoom11_1::onObjectClick);
    offPress(object_room11, &CloseupRoom11_1::onObjectClick);
    object_room11->setVisible(false);
    unlock_cage_btn->setVisible(false);
    scene().door_closed->setVisible(false);
    scene().closeup<CloseupRoom11_5>(5).door_closed->setVisible(false);
    animate();
}

void CloseupRoom11_1::animate() {
    FXSounds::doPlay("succ");
    TargetHandOver target("objRoom11", 49);
    target.freezeInventory();
    target.addItem(615, 388);
    // Kept in a member because target itself ends with this function.
    reward_ = target.reward(*animation, *room11Target);
}

}  // namespace quorvel::rooms::room11
