#include "quorvel/rooms/room1/CloseupRoom1_3.h"

#include "quorvel/FXSounds.h"

namespace quorvel::rooms::room1 {

CloseupRoom1_3::CloseupRoom1_3() {
    hint_closeup->setVisible(false);
    onPress(btn_table, &CloseupRoom1_3::onTableClick);
}

void CloseupRoom1_3::onTableClick() {
    // the glass is only looked through here; the locks use it up
    if (!ui::Inventory::isSelected("ItemLupaCompleteRoom1")) return;
    hint_closeup->setVisible(true);
    FXSounds::doPlay("WhooshShort");
}

}  // namespace quorvel::rooms::room1
