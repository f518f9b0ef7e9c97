#pragma once
#include "runtime/DisplayObject.h"

namespace quorvel::rooms {

// An element that a tap turns by a fixed angle. Its place is a count of steps
// from the start angle, so that a solved test on the angle is exact however
// many turns came before.
class StepDial {
public:
    StepDial() = default;
    // Starts from the element's angle as the art gives it.
    StepDial(runtime::DisplayObject* element, double step)
        : StepDial(element, step, element ? element->rotation() : 0) {}
    StepDial(runtime::DisplayObject* element, double step, double start)
        : element_(element), step_(step), start_(start) {
        show();
    }

    void turn(int steps = 1) {
        count_ += steps;
        show();
    }
    void reset() {
        count_ = 0;
        show();
    }
    int steps() const { return count_; }
    // The element's angle, as the display reads it back (-180 to 180).
    double angle() const { return element_ ? element_->rotation() : 0; }

private:
    void show() {
        if (element_) element_->setRotation(start_ + count_ * step_);
    }
    runtime::DisplayObject* element_ = nullptr;
    double step_ = 0, start_ = 0;
    int count_ = 0;
};

}  // namespace quorvel::rooms
