#include "quorvel/rooms/room11/CloseupRoom11_5.h"

#include "quorvel/rooms/Room11.h"
#include "quorvel/rooms/room11/CloseupRoom11_1.h"
#include "quorvel/ui/Inventory.h"
#include "runtime/Library.h"

namespace quorvel::rooms::room11 {

RUNTIME_REGISTER_CLASS("quorvel.rooms.room11::CloseupRoom11_5", CloseupRoom11_5);

using runtime::MouseEvent;

CloseupRoom11_5::CloseupRoom11_5() : runtime::MovieClip("quorvel.rooms.room11::CloseupRoom11_5") {
    exit_btn = child("exit_btn");
    door_closed = child<runtime::MovieClip>("door_closed");
    exit_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_5::onDorrClick);
}

void CloseupRoom11_5::onDorrClick(runtime::Event*) {
    auto* scene = Room11::_instance;
    if (!scene || scene->closeups.empty() || scene->roomState == "over") return;
    auto* panel = dynamic_cast<CloseupRoom11_1*>(scene->closeups[0].get());
    if (!panel || !panel->room11Complete) return;
    scene->roomReady(false);
    ui::Inventory::enabled = true;
}

}  // namespace quorvel::rooms::room11
