/*
 * Swaps the selected empty bucket for a filled one, and does so once.
 */
#include "quorvel/rooms/room11/CloseupRoom11_4.h"

#include "quorvel/rooms/Room11.h"

namespace quorvel::rooms::room11 {

using ui::Inventory;

CloseupRoom11_4::CloseupRoom11_4() { onPress(water_btn, &CloseupRoom11_4::fillBucket); }

void CloseupRoom11_4::fillBucket() {
    // A press without the bucket selected changes nothing and leaves the handler on, so the player
    // can come back with it.
    if (filled_ || !Inventory::isSelected("Room8BcktEmpety")) return;
    filled_ = true;
    offPress(water_btn, &CloseupRoom11_4::fillBucket);
    // the inventory's own sound is the only one here
    Inventory::removeType("Room8BcktEmpety");
    Inventory::addItem("Room8BcktBlue", int(water_btn->x()), int(water_btn->y()));
}

}  // namespace quorvel::rooms::room11
