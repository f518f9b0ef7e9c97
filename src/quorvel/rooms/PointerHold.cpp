/*
 * Keeps a press alive through three stage listeners, each of which calls end(). begin() stores the
 * callback and the optional dragged piece before it adds them. end() clears active_ first, so a
 * second call returns at once, then stops the drag, removes the listeners and runs the callback.
 */
#include "quorvel/rooms/PointerHold.h"

#include "runtime/Runtime.h"
#include "runtime/Stage.h"

namespace quorvel::rooms {

using runtime::Event;
using runtime::MouseEvent;

void PointerHold::begin(std::function<void()> onEnd, runtime::DisplayObject* piece,
                        std::optional<runtime::Rect> bounds) {
    // The earlier hold's onEnd is replaced below without being run.
    if (active_) detach();
    auto& stage = runtime::Runtime::get().stage();
    active_ = true;
    onEnd_ = std::move(onEnd);
    piece_ = piece;
    if (piece_) piece_->startDrag(false, bounds);
    up_ = stage.addEventListener(MouseEvent::MOUSE_UP, [this](Event*) { end(); }, owner_);
    leave_ = stage.addEventListener(Event::MOUSE_LEAVE, [this](Event*) { end(); }, owner_);
    off_ = stage.addEventListener(Event::DEACTIVATE, [this](Event*) { end(); }, owner_);
}

void PointerHold::end() {
    if (!active_) return;
    active_ = false;
    if (piece_) piece_->stopDrag();
    piece_ = nullptr;
    detach();
    // Moved to a local, as fn may call begin(), which assigns onEnd_.
    auto fn = std::move(onEnd_);
    onEnd_ = nullptr;
    if (fn) fn();
}

void PointerHold::detach() {
    auto* rt = runtime::Runtime::instance();
    if (!rt) return;
    auto& stage = rt->stage();
    stage.removeEventListener(MouseEvent::MOUSE_UP, up_);
    stage.removeEventListener(Event::MOUSE_LEAVE, leave_);
    stage.removeEventListener(Event::DEACTIVATE, off_);
    up_ = leave_ = off_ = 0;
}

}  // namespace quorvel::rooms
