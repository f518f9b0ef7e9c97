#include "quorvel/rooms/room16/CloseupRoom16_1.h"

#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room16.h"
#include "quorvel/rooms/room16/CloseupRoom16_5.h"

namespace quorvel::rooms::room16 {

CloseupRoom16_1::CloseupRoom16_1() {
    plug_on->setVisible(false);
    onPress(plug_btn, &CloseupRoom16_1::connectPlug);
}

void CloseupRoom16_1::connectPlug() {
    if (std::exchange(connected_, true)) return;
    offPress(plug_btn, &CloseupRoom16_1::connectPlug);
    plug_on->setVisible(true);
    auto& room = scene();
    room.plug_on->setVisible(true);
    room.camera_off->setVisible(false);
    // the monitor has its picture whether or not it was ever looked at
    room.closeup<CloseupRoom16_5>(5).picture->setVisible(true);
    FXSounds::doPlay("Collect");
}

}  // namespace quorvel::rooms::room16
