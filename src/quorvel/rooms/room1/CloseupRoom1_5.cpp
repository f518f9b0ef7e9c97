/*
 * Pressing a lock shows its code panel, and pressing a wheel there turns it and tests the whole
 * code. When all four digits match, both locks give way together, the key becomes pressable and
 * the magnifying glass leaves the inventory. Taking the key sets the scene's keyTaken, which
 * CloseupRoom1_2 reads.
 */
#include "quorvel/rooms/room1/CloseupRoom1_5.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room1.h"
#include "quorvel/rooms/DigitWheel.h"

namespace quorvel::rooms::room1 {

using runtime::TextField;

CloseupRoom1_5::CloseupRoom1_5() {
    exposeBool("unlocked", &unlocked);

    code1->setVisible(false);
    code2->setVisible(false);
    code1_end->setVisible(false);
    code2_end->setVisible(false);
    // under the cover until both locks open
    key->setMouseEnabled(false);
    onPress(lock1, &CloseupRoom1_5::onLock1Click);
    onPress(lock2, &CloseupRoom1_5::onLock2Click);
    for (auto* wheel : {code1n1.get(), code1n2.get(), code2n1.get(), code2n2.get()})
        onPress(wheel, &CloseupRoom1_5::onWheelClick);
    onPress(key, &CloseupRoom1_5::onKeyClick);
}

void CloseupRoom1_5::onLock1Click() {
    FXSounds::doPlay("Click");
    code1->setVisible(true);
}

void CloseupRoom1_5::onLock2Click() {
    FXSounds::doPlay("Click");
    code2->setVisible(true);
}

void CloseupRoom1_5::onWheelClick(runtime::Event* e) {
    // currentTarget is the object the listener was added to, so one handler can tell the four
    // wheels apart.
    auto* wheel = e ? dynamic_cast<TextField*>(e->currentTarget) : nullptr;
    if (!wheel || unlocked) return;
    FXSounds::doPlay("Click");
    DigitWheel::turn(*wheel);
    testCode();
}

void CloseupRoom1_5::testCode() {
    // The order of turning doesn't matter: 9, 1, 3 and 4 return here, and the turn that makes the
    // last digit 5 opens both locks.
    if (code1n1->text() != "9" || code1n2->text() != "1" || code2n1->text() != "3" || code2n2->text() != "5") return;
    unlocked = true;
    for (auto* view : {code1.get(), code2.get(), lock1.get(), lock2.get(), closed.get(), code1_start.get(),
                       code2_start.get()})
        view->setVisible(false);
    code1_end->setVisible(true);
    code2_end->setVisible(true);
    key->setVisible(true);
    FXSounds::doPlay("Unlock");
    scene().table_open->setVisible(true);
    ui::Inventory::removeType("ItemLupaCompleteRoom1");
    key->setMouseEnabled(true);
}

void CloseupRoom1_5::onKeyClick() {
    scene().tutorialAction(6);
    // From here on, the handle and lens piece 3 in CloseupRoom1_2 no longer report tutorial step
    // 5.
    scene().keyTaken = true;
    key->setVisible(false);
    ui::Inventory::addItem("ItemKeyRoom1", 555, 270);
}

}  // namespace quorvel::rooms::room1
