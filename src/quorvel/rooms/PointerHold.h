#pragma once
#include <cstddef>
#include <functional>
#include <optional>

#include "runtime/DisplayObject.h"

namespace quorvel::rooms {

// A press held until the first release anywhere on the stage, the pointer
// leaving the stage or the app going inactive, whichever comes first; it ends
// once. While it lasts, a piece may follow the pointer inside a rectangle.
class PointerHold {
public:
    // Listeners placed on the stage die with `owner`.
    explicit PointerHold(const runtime::Object* owner) : owner_(owner) {}
    PointerHold(const PointerHold&) = delete;
    PointerHold& operator=(const PointerHold&) = delete;

    void begin(std::function<void()> onEnd, runtime::DisplayObject* piece = nullptr,
               std::optional<runtime::Rect> bounds = std::nullopt);
    // Ends the hold now (the drag stops, then onEnd runs); nothing when not held.
    void end();
    bool active() const { return active_; }

private:
    void detach();

    const runtime::Object* owner_;
    runtime::DisplayObject* piece_ = nullptr;
    std::function<void()> onEnd_;
    bool active_ = false;
    size_t up_ = 0, leave_ = 0, off_ = 0;
};

}  // namespace quorvel::rooms
