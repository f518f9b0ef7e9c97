#pragma once
#include <cstddef>
#include <functional>

#include "quorvel/rooms/PointerHold.h"
#include "runtime/DisplayObject.h"

namespace quorvel::rooms::room12 {

// A bounded drag whose step runs on every display frame while the piece is
// held: not on the pointer's moves and not at the release. The step can be
// stopped mid-drag; the piece then still follows the pointer to the release.
class FrameDrag {
public:
    // `owner` hears the frames and the stage, and what it hears dies with it.
    explicit FrameDrag(runtime::DisplayObject& owner) : owner_(owner), hold_(&owner) {}
    FrameDrag(const FrameDrag&) = delete;
    FrameDrag& operator=(const FrameDrag&) = delete;

    // Starts dragging `piece` inside `bounds` (its parent's space) from the
    // press under way; a drag still held ends first.
    void begin(runtime::DisplayObject& piece, runtime::Rect bounds, std::function<void()> everyFrame);
    // The step runs no more; the drag goes on to the release.
    void stopSteps();

    bool held() const { return hold_.active(); }
    bool stepping() const { return frameListener_ != 0; }
    // The piece being dragged, or null.
    runtime::DisplayObject* piece() const { return piece_; }

private:
    void onFrame();

    runtime::DisplayObject& owner_;
    PointerHold hold_;
    runtime::DisplayObject* piece_ = nullptr;
    std::function<void()> step_;
    size_t frameListener_ = 0;
};

}  // namespace quorvel::rooms::room12
