#pragma once
#include <cstddef>
#include <functional>

#include "quorvel/rooms/PointerHold.h"
#include "runtime/DisplayObject.h"

namespace quorvel::rooms::room4 {

// A piece slid along x between two bounds. From the press on, every pointer
// move anywhere on the stage shifts it by the pointer's change along x, in the
// units of `space`, since the event before, and clamps it; y stays. The first
// release anywhere (or the pointer leaving the stage, or the app going
// inactive) ends the slide. One piece at a time.
class TrackDrag {
public:
    // `space` gives the units and owns the stage listeners.
    explicit TrackDrag(const runtime::DisplayObject* space) : space_(space), hold_(space) {}
    TrackDrag(const TrackDrag&) = delete;
    TrackDrag& operator=(const TrackDrag&) = delete;

    // Starts sliding `piece` from the press `down`; a tween still moving it stops.
    // Nothing when a slide is under way. onRelease gets the piece at the end.
    bool begin(runtime::DisplayObject& piece, double minX, double maxX, const runtime::MouseEvent& down,
               std::function<void(runtime::DisplayObject&)> onRelease);
    bool active() const { return hold_.active(); }

private:
    double pointerX(const runtime::MouseEvent& e) const;
    void onMove(runtime::Event* e);

    const runtime::DisplayObject* space_;
    PointerHold hold_;
    runtime::DisplayObject* piece_ = nullptr;
    double minX_ = 0, maxX_ = 0, lastX_ = 0;
    size_t moveId_ = 0;
};

}  // namespace quorvel::rooms::room4
