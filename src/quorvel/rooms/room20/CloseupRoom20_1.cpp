#include "quorvel/rooms/room20/CloseupRoom20_1.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room20.h"
#include "quorvel/rooms/room20/CloseupRoom20_5.h"
#include "quorvel/rooms/room20/UnlockPuzzle.h"
#include "quorvel/ui/Inventory.h"
#include "runtime/Library.h"

namespace quorvel::rooms::room20 {

RUNTIME_REGISTER_CLASS("quorvel.rooms.room20::CloseupRoom20_1", CloseupRoom20_1);

using runtime::MouseEvent;
using runtime::MovieClip;

CloseupRoom20_1::CloseupRoom20_1() : MovieClip("quorvel.rooms.room20::CloseupRoom20_1") {
    exposeBool("doorOpen", &doorOpen);
    scissors = child<MovieClip>("scissors");
    door_closed = child<MovieClip>("door_closed");
    puzzle_start = child<MovieClip>("puzzle_start");
    puzzle_end = child<MovieClip>("puzzle_end");
    unlock_btn = child("unlock_btn");
    puzzle_end->setVisible(false);
    unlockPzl = std::make_shared<UnlockPuzzle>(this);
    unlockPzl->setName("unlockPzl");
    unlockPzl->setVisible(false);
    addChild(unlockPzl);
    scissors->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom20_1::onScissors);
    unlock_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom20_1::onUnlockBtn);
}

void CloseupRoom20_1::onScissors(runtime::Event*) {
    scissors->removeEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom20_1::onScissors);
    scissors->setVisible(false);
    Room20::_instance->scissors->setVisible(false);
    ui::Inventory::addItem("Room20scissors", int(scissors->x()), int(scissors->y()));
}

void CloseupRoom20_1::onUnlockBtn(runtime::Event*) {
    auto* scene = Room20::_instance;
    if (!doorOpen) {
        FXSounds::doPlay("Click");
        unlockPzl->setVisible(true);
        return;
    }
    // the exit: only once the machine has handed over the drug
    if (!scene->closeup5().room20Complete || scene->roomState == "over") return;
    scene->roomReady(false);
    ui::Inventory::enabled = true;
}

void CloseupRoom20_1::unlockPuzzleComplete() {
    FXSounds::doPlay("DoorSciFi");
    unlockPzl->setVisible(false);
    door_closed->setVisible(false);
    puzzle_start->setVisible(false);
    auto* scene = Room20::_instance;
    scene->door_closed->setVisible(false);
    scene->door_locked->setVisible(false);
    doorOpen = true;
}

}  // namespace quorvel::rooms::room20
