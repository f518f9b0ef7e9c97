#include "quorvel/rooms/room1/CloseupRoom1_5.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room1.h"
#include "quorvel/ui/Inventory.h"
#include "runtime/Library.h"

namespace quorvel::rooms::room1 {

RUNTIME_REGISTER_CLASS("quorvel.rooms.room1::CloseupRoom1_5", CloseupRoom1_5);

using runtime::MouseEvent;
using runtime::MovieClip;
using runtime::TextField;

CloseupRoom1_5::CloseupRoom1_5() : MovieClip("quorvel.rooms.room1::CloseupRoom1_5") {
    lock1 = child<MovieClip>("lock1");
    lock2 = child<MovieClip>("lock2");
    code1 = child<MovieClip>("code1");
    code2 = child<MovieClip>("code2");
    closed = child<MovieClip>("closed");
    key = child<MovieClip>("key");
    code1_start = child<MovieClip>("code1_start");
    code2_start = child<MovieClip>("code2_start");
    code1_end = child<MovieClip>("code1_end");
    code2_end = child<MovieClip>("code2_end");
    code1n1 = code1->child<TextField>("group.n1");
    code1n2 = code1->child<TextField>("group.n2");
    code2n1 = code2->child<TextField>("group.n1");
    code2n2 = code2->child<TextField>("group.n2");
    exposeBool("unlocked", &unlocked);

    code1->setVisible(false);
    code2->setVisible(false);
    code1_end->setVisible(false);
    code2_end->setVisible(false);
    // under the cover until both locks open
    key->setMouseEnabled(false);
    lock1->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom1_5::onLock1Click);
    lock2->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom1_5::onLock2Click);
    for (auto* wheel : {code1n1.get(), code1n2.get(), code2n1.get(), code2n2.get()})
        wheel->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom1_5::onWheelClick);
    key->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom1_5::onKeyClick);
}

std::string CloseupRoom1_5::nextDigit(const std::string& digit) {
    // anything but a single digit counts as 0
    int d = digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9' ? digit[0] - '0' : 0;
    return std::to_string((d + 1) % 10);
}

void CloseupRoom1_5::onLock1Click(runtime::Event*) {
    FXSounds::doPlay("Click");
    code1->setVisible(true);
}

void CloseupRoom1_5::onLock2Click(runtime::Event*) {
    FXSounds::doPlay("Click");
    code2->setVisible(true);
}

void CloseupRoom1_5::onWheelClick(runtime::Event* e) {
    auto* wheel = e ? dynamic_cast<TextField*>(e->currentTarget) : nullptr;
    if (!wheel || unlocked) return;
    FXSounds::doPlay("Click");
    wheel->setText(nextDigit(wheel->text()));
    testCode();
}

void CloseupRoom1_5::testCode() {
    if (code1n1->text() != "9" || code1n2->text() != "1" || code2n1->text() != "3" || code2n2->text() != "5") return;
    unlocked = true;
    for (auto* view : {code1.get(), code2.get(), lock1.get(), lock2.get(), closed.get(), code1_start.get(),
                       code2_start.get()})
        view->setVisible(false);
    code1_end->setVisible(true);
    code2_end->setVisible(true);
    key->setVisible(true);
    FXSounds::doPlay("Unlock");
    Room1::_instance->table_open->setVisible(true);
    if (ui::Inventory::_instance) ui::Inventory::_instance->removeItemOfType("ItemLupaCompleteRoom1");
    key->setMouseEnabled(true);
}

void CloseupRoom1_5::onKeyClick(runtime::Event*) {
    Room1::_instance->tutorialAction(6);
    Room1::_instance->keyTaken = true;
    key->setVisible(false);
    ui::Inventory::addItem("ItemKeyRoom1", 555, 270);
}

}  // namespace quorvel::rooms::room1
