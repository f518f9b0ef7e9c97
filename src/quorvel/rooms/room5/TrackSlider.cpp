/*
 * Moves a piece by the pointer's steps between a press and a release. press notes the starting
 * place and adds three listeners; move, release and leave then run from the view's events, and the
 * last two end the drag through stopListening. view_ and piece_ are references, so both must
 * outlive any use of this object.
 */
#include "quorvel/rooms/room5/TrackSlider.h"

#include <algorithm>

namespace quorvel::rooms::room5 {

using runtime::Event;
using runtime::ListenerKey;
using runtime::MouseEvent;

TrackSlider::TrackSlider(runtime::DisplayObject& view, runtime::DisplayObject& piece, double min, double max,
                         std::function<void()> onMove, std::function<void()> onRelease, Axis axis)
    : view_(view), piece_(piece), min_(min), max_(max), onMove_(std::move(onMove)),
      onRelease_(std::move(onRelease)), axis_(axis) {}

void TrackSlider::press(Event* e) {
    // keyed listeners: a second press while still listening adds nothing
    view_.addListener(MouseEvent::MOUSE_MOVE, ListenerKey::of(this, &TrackSlider::move), [this](Event* ev) { move(ev); },
                      view_.token());
    view_.addListener(MouseEvent::MOUSE_UP, ListenerKey::of(this, &TrackSlider::release),
                      [this](Event* ev) { release(ev); }, view_.token());
    view_.addListener(Event::REMOVED_FROM_STAGE, ListenerKey::of(this, &TrackSlider::leave),
                      [this](Event* ev) { leave(ev); }, view_.token());
    listening_ = true;
    start_ = along(e);
}

double TrackSlider::position() const { return axis_ == Axis::X ? piece_.x() : piece_.y(); }

void TrackSlider::move(Event* e) {
    double p = along(e);
    // Runs before the piece moves, so the callback still reads the old position, and it runs even
    // when the clamp then holds the piece still.
    if (onMove_) onMove_();
    place(std::clamp(position() + p - start_, min_, max_));
    // With a bound of 890, a piece at 880 and a step of 30 stops at 890; the next step back of 10
    // gives 880.
    start_ = p;
}

void TrackSlider::release(Event*) {
    // The listeners go first, so the callback finds listening() false and can set the piece's
    // place itself.
    stopListening();
    if (onRelease_) onRelease_();
}

void TrackSlider::leave(Event*) { stopListening(); }

void TrackSlider::stopListening() {
    // The keys must match those in press, or the view would keep calling this object.
    view_.removeListener(MouseEvent::MOUSE_MOVE, ListenerKey::of(this, &TrackSlider::move));
    view_.removeListener(MouseEvent::MOUSE_UP, ListenerKey::of(this, &TrackSlider::release));
    view_.removeListener(Event::REMOVED_FROM_STAGE, ListenerKey::of(this, &TrackSlider::leave));
    listening_ = false;
}

double TrackSlider::along(Event* e) const {
    auto* me = dynamic_cast<MouseEvent*>(e);
    // A null or non-mouse event falls back on the view's current pointer position.
    runtime::Point p = me ? view_.globalToLocal({me->stageX, me->stageY}) : runtime::Point{view_.mouseX(), view_.mouseY()};
    return axis_ == Axis::X ? p.x : p.y;
}

void TrackSlider::place(double v) {
    if (axis_ == Axis::X) piece_.setX(v);
    else piece_.setY(v);
}

}  // namespace quorvel::rooms::room5
