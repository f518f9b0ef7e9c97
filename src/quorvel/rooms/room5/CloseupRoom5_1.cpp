/*
 * Hands the fluid to pickUp on a click and drops the click handler only when pickUp returns true,
 * so a refused attempt can be repeated.
 */
#include "quorvel/rooms/room5/CloseupRoom5_1.h"

#include "quorvel/rooms/Room5.h"

namespace quorvel::rooms::room5 {

CloseupRoom5_1::CloseupRoom5_1() {
    fluid->setVisible(true);
    onClick(fluid, &CloseupRoom5_1::onFluidClick);
}

void CloseupRoom5_1::onFluidClick() {
    if (pickUp(*fluid, "ItemFluidRoom5", 700, 326, {scene().lighter_fuel.get()}))
        offClick(fluid, &CloseupRoom5_1::onFluidClick);
}

}  // namespace quorvel::rooms::room5
