#include "quorvel/rooms/room1/CloseupRoom1_3.h"

#include "quorvel/FXSounds.h"
#include "quorvel/ui/Inventory.h"
#include "runtime/Library.h"

namespace quorvel::rooms::room1 {

RUNTIME_REGISTER_CLASS("quorvel.rooms.room1::CloseupRoom1_3", CloseupRoom1_3);

CloseupRoom1_3::CloseupRoom1_3() : runtime::MovieClip("quorvel.rooms.room1::CloseupRoom1_3") {
    btn_table = child<runtime::MovieClip>("btn_table");
    hint_closeup = child<runtime::MovieClip>("hint_closeup");
    hint_closeup->setVisible(false);
    btn_table->addEventListener(runtime::MouseEvent::MOUSE_DOWN, this, &CloseupRoom1_3::onTableClick);
}

void CloseupRoom1_3::onTableClick(runtime::Event*) {
    // the glass is only looked through here; the locks use it up
    if (ui::Inventory::getSelectedType() != "ItemLupaCompleteRoom1") return;
    hint_closeup->setVisible(true);
    FXSounds::doPlay("WhooshShort");
}

}  // namespace quorvel::rooms::room1
