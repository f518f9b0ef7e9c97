/*
 * Turns stage-wide pointer moves into shifts of one piece. begin stores the piece and its bounds
 * and adds the move listener, onMove applies each change, and the callback given to hold_ takes
 * the listener off again and reports the end. moveId_ links the listener to its removal.
 */
#include "quorvel/rooms/room4/TrackDrag.h"

#include <algorithm>
#include <utility>

#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room4 {

using runtime::MouseEvent;

double TrackDrag::pointerX(const MouseEvent& e) const { return space_->globalToLocal({e.stageX, e.stageY}).x; }

bool TrackDrag::begin(runtime::DisplayObject& piece, double minX, double maxX, const MouseEvent& down,
                      std::function<void(runtime::DisplayObject&)> onRelease) {
    if (active()) return false;
    runtime::Tween::killTweensOf(&piece);
    piece_ = &piece;
    minX_ = minX;
    maxX_ = maxX;
    lastX_ = pointerX(down);
    auto& stage = runtime::Runtime::get().stage();
    moveId_ = stage.addEventListener(MouseEvent::MOUSE_MOVE, [this](runtime::Event* e) { onMove(e); }, space_);
    hold_.begin([this, fn = std::move(onRelease)] {
        if (auto* rt = runtime::Runtime::instance()) rt->stage().removeEventListener(MouseEvent::MOUSE_MOVE, moveId_);
        moveId_ = 0;
        // Cleared before fn runs, so a move handled from then on finds no piece to shift.
        auto* piece = std::exchange(piece_, nullptr);
        if (fn && piece) fn(*piece);
    });
    return true;
}

void TrackDrag::onMove(runtime::Event* e) {
    auto* me = dynamic_cast<MouseEvent*>(e);
    if (!me || !piece_) return;
    double x = pointerX(*me);
    // With an upper bound of 100, a piece at 95 and a step of 20 stops at 100; lastX_ still
    // advances, so a step back of 5 gives 95.
    piece_->setX(std::clamp(piece_->x() + (x - lastX_), minX_, maxX_));
    lastX_ = x;
}

}  // namespace quorvel::rooms::room4
