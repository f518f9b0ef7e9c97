#include "quorvel/rooms/room11/CloseupRoom11_1.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/RewardAnimation.h"
#include "quorvel/rooms/Room11.h"
#include "quorvel/rooms/room11/CloseupRoom11_5.h"
#include "quorvel/rooms/room11/ElectricPuzzle.h"
#include "quorvel/rooms/room11/PowerPuzzle.h"
#include "quorvel/ui/Inventory.h"
#include "runtime/Library.h"

namespace quorvel::rooms::room11 {

RUNTIME_REGISTER_CLASS("quorvel.rooms.room11::CloseupRoom11_1", CloseupRoom11_1);

using runtime::Event;
using runtime::MouseEvent;
using ui::Inventory;

CloseupRoom11_1::CloseupRoom11_1() : runtime::MovieClip("quorvel.rooms.room11::CloseupRoom11_1") {
    moskvich_btn = child("moskvich_btn");
    panel_btn = child("panel_btn");
    trunk_closed = child<runtime::MovieClip>("trunk_closed");
    cover = child<runtime::MovieClip>("cover");
    door_closed = child<runtime::MovieClip>("door_closed");

    moskvich_closeup = child<runtime::MovieClip>("moskvich_closeup");
    trunk_btn = child("moskvich_closeup.trunk_btn");
    car_trunk_closed = child<runtime::MovieClip>("moskvich_closeup.trunk_closed");
    hose = child<runtime::MovieClip>("moskvich_closeup.hose");

    panel_closeup = child<runtime::MovieClip>("panel_closeup");
    wire_puzzle_btn = child("panel_closeup.wire_puzzle_btn");
    cage_closeup_btn = child("panel_closeup.cage_closeup_btn");
    panel_cover = child<runtime::MovieClip>("panel_closeup.cover");
    panel_door_closed = child<runtime::MovieClip>("panel_closeup.door_closed");
    start_state = child<runtime::MovieClip>("panel_closeup.start_state");

    cage_closeup = child<runtime::MovieClip>("panel_closeup.cage_closeup");
    unlock_cage_btn = child("panel_closeup.cage_closeup.unlock_cage_btn");
    puzzle_icon = child<runtime::MovieClip>("panel_closeup.cage_closeup.puzzle_icon");
    cage_door_closed = child<runtime::MovieClip>("panel_closeup.cage_closeup.door_closed");
    object_room11 = child<runtime::MovieClip>("panel_closeup.cage_closeup.object_room11");
    animation = child<runtime::MovieClip>("panel_closeup.cage_closeup.animation");
    room11Target = child<runtime::MovieClip>("panel_closeup.cage_closeup.animation.room11Target");

    exposeBool("room11Complete", &room11Complete);

    moskvich_closeup->setVisible(false);
    panel_closeup->setVisible(false);
    cage_closeup->setVisible(false);
    animation->setVisible(false);

    electricPuzzle = std::make_shared<ElectricPuzzle>(this);
    electricPuzzle->setName("electricPuzzle");
    electricPuzzle->setVisible(false);
    addChild(electricPuzzle);
    powerPuzzle = std::make_shared<PowerPuzzle>(this);
    powerPuzzle->setName("powerPuzzle");
    powerPuzzle->setVisible(false);
    addChild(powerPuzzle);

    moskvich_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_1::showMoskvichCloseup);
    panel_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_1::showPanelCloseup);
}

// ---- car

void CloseupRoom11_1::showMoskvichCloseup(Event*) {
    moskvich_closeup->setVisible(true);
    if (!trunkOpen_) trunk_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_1::openTrunk);
    FXSounds::doPlay("Click");
}

void CloseupRoom11_1::openTrunk(Event*) {
    if (trunkOpen_ || Inventory::getSelectedType() != "Room8Crawbar") return;
    trunkOpen_ = true;
    trunk_closed->setVisible(false);
    car_trunk_closed->setVisible(false);
    if (Room11::_instance) Room11::_instance->trunk_open->setVisible(true);
    FXSounds::doPlay("SafeOpen");
    if (Inventory::_instance) Inventory::_instance->removeItemOfType("Room8Crawbar");
    trunk_btn->removeEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_1::openTrunk);
    trunk_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_1::collectHose);
}

void CloseupRoom11_1::collectHose(Event*) {
    if (hoseTaken_) return;
    hoseTaken_ = true;
    trunk_btn->removeEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_1::collectHose);
    hose->setVisible(false);
    Inventory::addItem("Room8Hose", int(trunk_btn->x()), int(trunk_btn->y()));
}

// ---- panel

void CloseupRoom11_1::showPanelCloseup(Event*) {
    panel_closeup->setVisible(true);
    if (!doorOpen_)
        wire_puzzle_btn->addEventListener(MouseEvent::MOUSE_DOWN, this,
                                          coverGone_ ? &CloseupRoom11_1::initWirePuzzle : &CloseupRoom11_1::showWirePuzzle);
    FXSounds::doPlay("Click");
}

void CloseupRoom11_1::showWirePuzzle(Event*) {
    if (coverGone_ || Inventory::getSelectedType() != "Room8BcktYellow") return;
    coverGone_ = true;
    cover->setVisible(false);
    panel_cover->setVisible(false);
    FXSounds::doPlay("Water");
    if (Inventory::_instance) Inventory::_instance->removeItemOfType("Room8BcktYellow");
    wire_puzzle_btn->removeEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_1::showWirePuzzle);
    wire_puzzle_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_1::initWirePuzzle);
}

void CloseupRoom11_1::initWirePuzzle(Event*) {
    if (electricPuzzle) electricPuzzle->setVisible(true);
}

void CloseupRoom11_1::puzzleReady() {
    if (doorOpen_) return;
    doorOpen_ = true;
    door_closed->setVisible(false);
    panel_door_closed->setVisible(false);
    start_state->setVisible(false);
    if (electricPuzzle) {
        electricPuzzle->setVisible(false);
        // solved for good: the overlay leaves the closeup
        if (electricPuzzle->parent() == this) removeChild(electricPuzzle.get());
    }
    wire_puzzle_btn->removeEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_1::initWirePuzzle);
    wire_puzzle_btn->setVisible(false);
    cage_closeup_btn->setVisible(true);
    cage_closeup_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_1::showCage);
    FXSounds::doPlay("DoorSciFi");
}

// ---- cage

void CloseupRoom11_1::showCage(Event*) {
    if (!room11Complete) unlock_cage_btn->setVisible(true);
    cage_closeup->setVisible(true);
    if (!cageOpen_) unlock_cage_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_1::cageLockPuzzle);
    FXSounds::doPlay("Click");
}

void CloseupRoom11_1::cageLockPuzzle(Event*) {
    if (cageOpen_) return;
    powerPuzzle->setVisible(true);
    FXSounds::doPlay("Click");
}

void CloseupRoom11_1::unlockPuzzleComplete() {
    if (cageOpen_) return;
    cageOpen_ = true;
    puzzle_icon->setVisible(false);
    cage_door_closed->setVisible(false);
    powerPuzzle->setVisible(false);
    unlock_cage_btn->removeEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_1::cageLockPuzzle);
    unlock_cage_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_1::onObjectClick);
    object_room11->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_1::onObjectClick);
}

void CloseupRoom11_1::onObjectClick(Event*) {
    if (room11Complete) return;
    room11Complete = true;
    unlock_cage_btn->removeEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_1::onObjectClick);
    object_room11->removeEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_1::onObjectClick);
    object_room11->setVisible(false);
    unlock_cage_btn->setVisible(false);
    if (auto* scene = Room11::_instance) {
        scene->door_closed->setVisible(false);
        if (scene->closeups.size() >= 5)
            if (auto* exit = dynamic_cast<CloseupRoom11_5*>(scene->closeups[4].get())) exit->door_closed->setVisible(false);
    }
    animate();
}

void CloseupRoom11_1::animate() {
    FXSounds::doPlay("succ");
    int slot = Inventory::findFirstFreeSlot();
    Inventory::addSpecialSlot(int(slot * 90.5 + 49));
    Inventory::addItem("objRoom11", 615, 388);
    reward_ = RewardAnimation::play(*animation, *room11Target, 0.8);
}

}  // namespace quorvel::rooms::room11
