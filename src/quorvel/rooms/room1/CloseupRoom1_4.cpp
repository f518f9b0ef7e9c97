#include "quorvel/rooms/room1/CloseupRoom1_4.h"

#include "quorvel/rooms/Room1.h"
#include "quorvel/ui/Inventory.h"
#include "runtime/Library.h"

namespace quorvel::rooms::room1 {

RUNTIME_REGISTER_CLASS("quorvel.rooms.room1::CloseupRoom1_4", CloseupRoom1_4);

CloseupRoom1_4::CloseupRoom1_4() : runtime::MovieClip("quorvel.rooms.room1::CloseupRoom1_4") {
    door_open = child<runtime::MovieClip>("door_open");
    door_open->setVisible(false);
    door_open->addEventListener(runtime::MouseEvent::MOUSE_DOWN, this, &CloseupRoom1_4::onDoorClick);
}

void CloseupRoom1_4::onDoorClick(runtime::Event*) {
    Room1::_instance->roomReady(false);
    ui::Inventory::enabled = true;
}

}  // namespace quorvel::rooms::room1
