/*
 * Opens a door by three wheels and then hands out the tool behind it. With the spear selected,
 * keyHole_btn shows the wheels; each tap turns one dial and checks them all. The solved dials
 * start openDoor() once, 0.8 s later, and it gives the same button its second role of taking the
 * tool.
 */
#include "quorvel/rooms/room13/CloseupRoom13_2.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room13.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room13 {

using ui::Inventory;

CloseupRoom13_2::CloseupRoom13_2() {
    door_closed->setVisible(true);
    tool->setVisible(true);
    key_puzzle->setVisible(false);
    for (int i = 0; i < 3; ++i) {
        // Each dial is tied to its own wheel clip and made with a step of 90, and button i turns
        // dial i.
        dials_[i] = StepDial(wheels[i].get(), 90);
        onPress(wheelBtns[i], &CloseupRoom13_2::onWheelClick);
    }
    onPress(keyHole_btn, &CloseupRoom13_2::showKeyPuzzle);
}

void CloseupRoom13_2::showKeyPuzzle() {
    if (!Inventory::isSelected("Room13Spear")) return;
    key_puzzle->setVisible(true);
    FXSounds::doPlay("Click");
}

void CloseupRoom13_2::onWheelClick(runtime::Event* e) {
    auto* btn = e ? e->currentTarget : nullptr;
    for (int i = 0; i < 3; ++i) {
        if (btn != wheelBtns[i].get()) continue;
        FXSounds::doPlay("flashlight");
        dials_[i].turn();
        // later taps still turn the wheels; the door opens all the same
        if (solved() && !opening_) {
            opening_ = true;
            runtime::Tween::delayedCall(0.8, [this] { openDoor(); }, this);
        }
        return;
    }
}

void CloseupRoom13_2::openDoor() {
    FXSounds::doPlay("Unlock");
    key_puzzle->setVisible(false);
    for (auto& b : wheelBtns) offPress(b, &CloseupRoom13_2::onWheelClick);
    door_closed->setVisible(false);
    // The spear is kept until the door opens, as showKeyPuzzle() asks for it at each press.
    Inventory::removeType("Room13Spear");
    offPress(keyHole_btn, &CloseupRoom13_2::showKeyPuzzle);
    onPress(keyHole_btn, &CloseupRoom13_2::takeTool);
}

void CloseupRoom13_2::takeTool() {
    offPress(keyHole_btn, &CloseupRoom13_2::takeTool);
    pickUp(*tool, "Room13Tool", int(keyHole_btn->x()), int(keyHole_btn->y()),
           {scene().tool.get(), scene().drawer_closed.get()});
}

}  // namespace quorvel::rooms::room13
