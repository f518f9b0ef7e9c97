/*
 * Lets the USB drive be collected, passing the room's own drive clip to pickUp and dropping the
 * handler once that succeeds.
 */
#include "quorvel/rooms/room16/CloseupRoom16_2.h"

#include "quorvel/rooms/Room16.h"

namespace quorvel::rooms::room16 {

CloseupRoom16_2::CloseupRoom16_2() { onPress(usb_drive, &CloseupRoom16_2::collectUSB); }

void CloseupRoom16_2::collectUSB() {
    if (pickUp(*usb_drive, "Room16USB", {scene().usb_drive.get()})) offPress(usb_drive, &CloseupRoom16_2::collectUSB);
}

}  // namespace quorvel::rooms::room16
