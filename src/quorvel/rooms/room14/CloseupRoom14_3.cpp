/*
 * Lets the plant be cut and the room be left. Both actions depend on other closeups:
 * CloseupRoom14_5::openGlass shows plant_btn, and room14Complete in CloseupRoom14_1 decides
 * whether the door works.
 */
#include "quorvel/rooms/room14/CloseupRoom14_3.h"

#include "quorvel/rooms/Room14.h"
#include "quorvel/rooms/room14/CloseupRoom14_1.h"

namespace quorvel::rooms::room14 {

using ui::Inventory;

CloseupRoom14_3::CloseupRoom14_3() {
    plant_btn->setVisible(false);
    for (auto* c : {cut_flowers.get(), glass_up.get(), door_open.get()}) c->setVisible(false);
    onPress(plant_btn, &CloseupRoom14_3::collectPlant);
    onPress(exit_btn, &CloseupRoom14_3::roomComplete);
}

void CloseupRoom14_3::collectPlant() {
    // The scissors must be the selected item, not merely owned, and cut_ keeps a second press from
    // adding another plant.
    if (cut_ || !plant_btn->visible() || !Inventory::isSelected("Room14Scissors")) return;
    cut_ = true;
    cut_flowers->setVisible(true);
    scene().plant_cut->setVisible(true);
    Inventory::removeType("Room14Scissors");
    Inventory::addItem("Room14Plant", int(plant_btn->x()), int(plant_btn->y()));
}

void CloseupRoom14_3::roomComplete() {
    auto& room = scene();
    if (room.closeup<CloseupRoom14_1>(1).room14Complete) room.exitRoom(false);
}

}  // namespace quorvel::rooms::room14
