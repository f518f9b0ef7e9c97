/*
 * Gives out the fuses and the jack and swaps a flat tyre for a pumped one. The compressor button
 * appears only once the jack is taken. Each press is removed after its action succeeds, so nothing
 * is given twice.
 */
#include "quorvel/rooms/room18/CloseupRoom18_2.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room18.h"

namespace quorvel::rooms::room18 {

using ui::Inventory;

CloseupRoom18_2::CloseupRoom18_2() {
    inflate_btn->setVisible(false);
    onPress(fuses, &CloseupRoom18_2::collectFuses);
    onPress(car_jack, &CloseupRoom18_2::collectJack);
    onPress(inflate_btn, &CloseupRoom18_2::inflateTyre);
}

void CloseupRoom18_2::collectFuses() {
    // A pick-up that returns false leaves the press in place for another try.
    if (!pickUp(*fuses, "Room18Fuses", {scene().fuses.get()})) return;
    offPress(fuses, &CloseupRoom18_2::collectFuses);
}

void CloseupRoom18_2::collectJack() {
    if (!pickUp(*car_jack, "Room18Car_jack", 720, 357, {scene().car_jack.get()})) return;
    offPress(car_jack, &CloseupRoom18_2::collectJack);
    inflate_btn->setVisible(true);
}

void CloseupRoom18_2::inflateTyre() {
    // The flat tyre comes from the jeep, through CloseupRoom18_4::collectFlatTyre.
    if (!Inventory::isSelected("Room18Tyre_flat")) return;
    offPress(inflate_btn, &CloseupRoom18_2::inflateTyre);
    FXSounds::doPlay("PressureBalance");
    Inventory::removeType("Room18Tyre_flat");
    Inventory::addItem("Room18Tyre_infl", 355, 374);
}

}  // namespace quorvel::rooms::room18
