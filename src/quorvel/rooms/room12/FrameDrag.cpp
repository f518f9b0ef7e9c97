/*
 * Pairs a pointer hold with a frame listener on the owner, so the step runs per frame until the
 * release or stopSteps().
 */
#include "quorvel/rooms/room12/FrameDrag.h"

#include "runtime/Event.h"

namespace quorvel::rooms::room12 {

using runtime::Event;

void FrameDrag::begin(runtime::DisplayObject& piece, runtime::Rect bounds, std::function<void()> everyFrame) {
    // Ended before piece_ is set, so the old drag's release can't clear the new piece.
    hold_.end();
    piece_ = &piece;
    step_ = std::move(everyFrame);
    hold_.begin(
        [this] {
            stopSteps();
            piece_ = nullptr;
        },
        &piece, bounds);
    frameListener_ = owner_.addEventListener(Event::ENTER_FRAME, [this](Event*) { onFrame(); }, &owner_);
}

void FrameDrag::stopSteps() {
    // 0 means no listener, so stopping twice does no harm.
    if (!frameListener_) return;
    owner_.removeEventListener(Event::ENTER_FRAME, frameListener_);
    frameListener_ = 0;
}

void FrameDrag::onFrame() {
    // the step may stop itself; it is kept alive until it returns
    auto step = step_;
    if (step) step();
}

}  // namespace quorvel::rooms::room12
