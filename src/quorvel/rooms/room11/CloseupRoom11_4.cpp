#include "quorvel/rooms/room11/CloseupRoom11_4.h"

#include "quorvel/ui/Inventory.h"
#include "runtime/Library.h"

namespace quorvel::rooms::room11 {

RUNTIME_REGISTER_CLASS("quorvel.rooms.room11::CloseupRoom11_4", CloseupRoom11_4);

using runtime::MouseEvent;
using ui::Inventory;

CloseupRoom11_4::CloseupRoom11_4() : runtime::MovieClip("quorvel.rooms.room11::CloseupRoom11_4") {
    water_btn = child("water_btn");
    water_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_4::fillBucket);
}

void CloseupRoom11_4::fillBucket(runtime::Event*) {
    if (filled_ || Inventory::getSelectedType() != "Room8BcktEmpety") return;
    filled_ = true;
    water_btn->removeEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_4::fillBucket);
    // the inventory's own sound is the only one here
    if (Inventory::_instance) Inventory::_instance->removeItemOfType("Room8BcktEmpety");
    Inventory::addItem("Room8BcktBlue", int(water_btn->x()), int(water_btn->y()));
}

}  // namespace quorvel::rooms::room11
