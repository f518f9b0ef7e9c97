#include "quorvel/rooms/room11/CloseupRoom11_2.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room11.h"
#include "quorvel/ui/Inventory.h"
#include "runtime/Library.h"

namespace quorvel::rooms::room11 {

RUNTIME_REGISTER_CLASS("quorvel.rooms.room11::CloseupRoom11_2", CloseupRoom11_2);

using runtime::Event;
using runtime::MouseEvent;
using ui::Inventory;

CloseupRoom11_2::CloseupRoom11_2() : runtime::MovieClip("quorvel.rooms.room11::CloseupRoom11_2") {
    Hose_btn = child("Hose_btn");
    Bucket_btn = child("Bucket_btn");
    hose = child<runtime::MovieClip>("hose");
    bucket_empty = child<runtime::MovieClip>("bucket_empty");
    bucket_full = child<runtime::MovieClip>("bucket_full");
    hose->setVisible(false);
    bucket_empty->setVisible(false);
    bucket_full->setVisible(false);
    Hose_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_2::showHose);
    Bucket_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_2::showBucket);
}

void CloseupRoom11_2::showHose(Event*) {
    if (hoseFixed_ || Inventory::getSelectedType() != "Room8Hose") return;
    hoseFixed_ = true;
    Hose_btn->removeEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_2::showHose);
    hose->setVisible(true);
    if (Room11::_instance) Room11::_instance->hose_on->setVisible(true);
    FXSounds::doPlay("Film");
    if (Inventory::_instance) Inventory::_instance->removeItemOfType("Room8Hose");
}

void CloseupRoom11_2::showBucket(Event*) {
    // the stand is useless until the hose reaches it
    if (!hoseFixed_ || Inventory::getSelectedType() != "Room8BcktEmpety2") return;
    bucket_empty->setVisible(true);
    if (Room11::_instance) Room11::_instance->bucket_acid->setVisible(true);
    FXSounds::doPlay("Insert");
    if (Inventory::_instance) Inventory::_instance->removeItemOfType("Room8BcktEmpety2");
    Bucket_btn->removeEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_2::showBucket);
    Bucket_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_2::fillBucket);
}

void CloseupRoom11_2::fillBucket(Event*) {
    bucket_full->setVisible(true);
    FXSounds::doPlay("Water");
    Bucket_btn->removeEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_2::fillBucket);
    Bucket_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_2::collectBucket);
}

void CloseupRoom11_2::collectBucket(Event*) {
    if (bucketTaken_) return;
    bucketTaken_ = true;
    Bucket_btn->removeEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_2::collectBucket);
    bucket_full->setVisible(false);
    bucket_empty->setVisible(false);
    if (Room11::_instance) Room11::_instance->bucket_acid->setVisible(false);
    Inventory::addItem("Room8BcktGreen", 512, 440);
}

}  // namespace quorvel::rooms::room11
