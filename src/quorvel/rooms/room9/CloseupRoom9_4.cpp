/*
 * Opens the sword's cage once two independent tasks are done: the window key put in the lock, and
 * the valve board solved. The board reports by setting valveComplete on this closeup, and from the
 * key's insertion testCage compares both conditions every frame. openCage then clears the lock and
 * the board away and leaves the sword, whose taking sets room9Complete and starts the reward.
 */
#include "quorvel/rooms/room9/CloseupRoom9_4.h"

#include <initializer_list>
#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room9.h"
#include "quorvel/rooms/TargetHandOver.h"
#include "quorvel/rooms/room9/CloseupRoom9_6.h"
#include "quorvel/rooms/room9/ValvePuzzle.h"

namespace quorvel::rooms::room9 {

using runtime::Event;
using ui::Inventory;
using Views = std::initializer_list<runtime::DisplayObject*>;

CloseupRoom9_4::CloseupRoom9_4() {
    exposeBool("valveComplete", &valveComplete);
    exposeBool("room9Complete", &room9Complete);

    for (auto* shown : Views{pin2.get(), pin3.get(), sword.get(), key_btn.get(), swordView_sword.get()})
        shown->setVisible(true);
    for (auto* hidden : Views{lock_closeup.get(), lock_key.get(), pin1.get(), pin4.get(), key.get(), door_open.get(),
                              sword_btn.get(), swordCloseup.get(), animation.get()})
        hidden->setVisible(false);

    valvePuzzle = std::make_shared<ValvePuzzle>(this);
    valvePuzzle->setName("valvePuzzle");
    valvePuzzle->setVisible(false);

    onClick(lock_btn, &CloseupRoom9_4::showLock);
    onClick(key_btn, &CloseupRoom9_4::insertKey);
    onClick(puzzle_btn, &CloseupRoom9_4::showValves);
}

void CloseupRoom9_4::showLock() {
    FXSounds::doPlay("Click");
    lock_closeup->setVisible(true);
}

void CloseupRoom9_4::insertKey() {
    if (!Inventory::isSelected("key_room9")) return;
    FXSounds::doPlay("Film");
    offClick(key_btn, &CloseupRoom9_4::insertKey);
    lock_key->setVisible(true);
    key->setVisible(true);
    Inventory::removeType("key_room9");
    // If the valves are already done, the cage opens at the next frame event; otherwise it opens
    // at the first one after the board sets valveComplete.
    addEventListener(Event::ENTER_FRAME, this, &CloseupRoom9_4::testCage);
}

void CloseupRoom9_4::showValves() {
    FXSounds::doPlay("Click");
    addChild(valvePuzzle);
    valvePuzzle->setVisible(true);
    valvePuzzle->setY(50);
}

// The valves may be done before the key or after it.
void CloseupRoom9_4::testCage(Event*) {
    if (!valveComplete || !lock_key->visible()) return;
    // Both conditions stay true from here on, so without this the test would pass again on every
    // later frame.
    removeEventListener(Event::ENTER_FRAME, this, &CloseupRoom9_4::testCage);
    openCage();
}

void CloseupRoom9_4::openCage() {
    if (std::exchange(cageOpen_, true)) return;
    FXSounds::doPlay("GateCloseMetal");
    // The sword's view opens by itself this first time; sword_btn brings it back later through
    // showSword.
    swordCloseup->setVisible(true);
    onClick(swordView_sword, &CloseupRoom9_4::takeSword);
    door_open->setVisible(true);
    scene().cage_door_open->setVisible(true);
    // the board is done with: it leaves the closeup
    valvePuzzle->setVisible(false);
    // The board is a child of the closeup only after showValves has added it, hence the test on
    // its parent.
    if (valvePuzzle->parent() == this) removeChild(valvePuzzle.get());
    key_btn->setVisible(false);
    // key_btn lost its handler when the key went in, so these two are the ones left to take off.
    offClick(lock_btn, &CloseupRoom9_4::showLock);
    offClick(puzzle_btn, &CloseupRoom9_4::showValves);
    lock_btn->setVisible(false);
    puzzle_btn->setVisible(false);
    for (auto* pin : {pin1.get(), pin2.get(), pin3.get(), pin4.get()}) pin->setVisible(false);
    key->setVisible(false);
    sword_btn->setVisible(true);
    onClick(sword_btn, &CloseupRoom9_4::showSword);
}

void CloseupRoom9_4::showSword() {
    FXSounds::doPlay("Click");
    swordCloseup->setVisible(true);
}

void CloseupRoom9_4::takeSword() {
    if (room9Complete) return;
    offClick(swordView_sword, &CloseupRoom9_4::takeSword);
    FXSounds::doPlay("succ");
    // the receiving slot is read before the object arrives in it
    TargetHandOver target("objRoom9", 49);
    target.addItem(*swordView_sword);
    swordView_sword->setVisible(false);
    sword->setVisible(false);
    // CloseupRoom9_6 reads this flag before it lets the player out. It is set before the reward is
    // started, so the exit doesn't depend on the reward.
    room9Complete = true;
    scene().main_door_open->setVisible(true);
    scene().closeup<CloseupRoom9_6>(6).door_open->setVisible(true);
    target.freezeInventory();
    reward_ = target.reward(*animation, *room9Target);
}

}  // namespace quorvel::rooms::room9
