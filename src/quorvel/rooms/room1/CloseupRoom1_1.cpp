#include "quorvel/rooms/room1/CloseupRoom1_1.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room1.h"
#include "quorvel/ui/Inventory.h"
#include "runtime/Library.h"

namespace quorvel::rooms::room1 {

RUNTIME_REGISTER_CLASS("quorvel.rooms.room1::CloseupRoom1_1", CloseupRoom1_1);

using runtime::MouseEvent;

CloseupRoom1_1::CloseupRoom1_1() : runtime::MovieClip("quorvel.rooms.room1::CloseupRoom1_1") {
    carpet = child<runtime::MovieClip>("carpet");
    lupa = child<runtime::MovieClip>("lupa");
    // the piece lies under the rug until the rug is moved
    lupa->setMouseEnabled(false);
    carpet->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom1_1::onCarpetClick);
    lupa->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom1_1::onLupaClick);
}

void CloseupRoom1_1::onCarpetClick(runtime::Event*) {
    FXSounds::doPlay("Fabric");
    carpet->setVisible(false);
    Room1::_instance->carpet->setVisible(false);
    Room1::_instance->tutorialAction(2);
    lupa->setMouseEnabled(true);
}

void CloseupRoom1_1::onLupaClick(runtime::Event*) {
    lupa->setVisible(false);
    ui::Inventory::addItem("ItemLupa1Room1", 630, 316);
    Room1::_instance->lupa1->setVisible(false);
    Room1::_instance->tutorialAction(3);
}

}  // namespace quorvel::rooms::room1
