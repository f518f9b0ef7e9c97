/*
 * Tracks one dial drag at a time, with a move listener on the area and a PointerHold whose end
 * removes it.
 */
#include "quorvel/rooms/DialTurn.h"

namespace quorvel::rooms {

void DialTurn::begin(int index, runtime::DisplayObject& area, std::function<void()> onMove,
                     std::function<void()> onEnd) {
    stopListening();
    index_ = index;
    area_ = &area;
    moveId_ = area.addEventListener(runtime::MouseEvent::MOUSE_MOVE, [fn = std::move(onMove)](runtime::Event*) { fn(); },
                                    owner_);
    hold_.begin([this, fn = std::move(onEnd)] {
        stopListening();
        // Cleared before fn runs, so turning() gives 0 inside it and fn may begin another turn.
        index_ = 0;
        if (fn) fn();
    });
}

void DialTurn::stopListening() {
    if (area_) area_->removeEventListener(runtime::MouseEvent::MOUSE_MOVE, moveId_);
    area_ = nullptr;
    moveId_ = 0;
}

}  // namespace quorvel::rooms
