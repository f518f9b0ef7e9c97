/*
 * Joins a move listener on one area to a pointer hold, so that the release which ends the hold
 * also ends the listening.
 */
#include "quorvel/rooms/room17/WheelTurn.h"

namespace quorvel::rooms::room17 {

void WheelTurn::begin(runtime::DisplayObject& area, std::function<void()> onMove, std::function<void()> onEnd) {
    // A second begin must first drop the old listener, whose id would otherwise be overwritten.
    stopListening();
    area_ = &area;
    moveId_ = area.addEventListener(runtime::MouseEvent::MOUSE_MOVE, [fn = std::move(onMove)](runtime::Event*) { fn(); },
                                    owner_);
    hold_.begin([this, fn = std::move(onEnd)] {
        stopListening();
        if (fn) fn();
    });
}

void WheelTurn::stopListening() {
    if (area_) area_->removeEventListener(runtime::MouseEvent::MOUSE_MOVE, moveId_);
    area_ = nullptr;
    moveId_ = 0;
}

}  // namespace quorvel::rooms::room17
