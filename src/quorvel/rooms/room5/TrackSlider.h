#pragma once
#include <functional>

#include "runtime/DisplayObject.h"
#include "runtime/Event.h"

namespace quorvel::rooms::room5 {

// A piece dragged along one axis between two bounds. A press on it makes the
// view hear the pointer's moves and its release over itself, in the view's own
// coordinates; each move shifts the piece by the pointer's step from its
// clamped place, so it follows again as soon as the pointer turns back. A
// release the view did not hear leaves it listening; the next press does not
// listen twice. Leaving the stage ends the drag without a release.
class TrackSlider {
public:
    enum class Axis { X, Y };

    TrackSlider(runtime::DisplayObject& view, runtime::DisplayObject& piece, double min, double max,
                std::function<void()> onMove, std::function<void()> onRelease, Axis axis = Axis::X);
    TrackSlider(const TrackSlider&) = delete;
    TrackSlider& operator=(const TrackSlider&) = delete;

    // The piece's pointer-down handler.
    void press(runtime::Event* e);
    bool listening() const { return listening_; }
    // The pointer's place along the axis at the last step, in the view.
    double pointerStart() const { return start_; }
    double position() const;

private:
    void move(runtime::Event* e);
    void release(runtime::Event* e);
    void leave(runtime::Event* e);
    void stopListening();
    double along(runtime::Event* e) const;
    void place(double v);

    runtime::DisplayObject& view_;
    runtime::DisplayObject& piece_;
    double min_, max_;
    std::function<void()> onMove_, onRelease_;
    Axis axis_;
    double start_ = 0;
    bool listening_ = false;
};

}  // namespace quorvel::rooms::room5
