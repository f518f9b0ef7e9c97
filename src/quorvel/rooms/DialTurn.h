#pragma once
#include <cstddef>
#include <functional>

#include "quorvel/rooms/PointerHold.h"

namespace quorvel::rooms {

// The turn of one of a puzzle's pointer dials: the pointer's moves are heard
// on `area` (the pressed area, or the stage to hear them all), and the first
// release anywhere ends the turn; the puzzle may end it itself, as a release would.
class DialTurn {
public:
    explicit DialTurn(const runtime::Object* owner) : owner_(owner), hold_(owner) {}

    // Starts turning dial `index` (from 1), whose moves `area` hears.
    void begin(int index, runtime::DisplayObject& area, std::function<void()> onMove, std::function<void()> onEnd);
    // A puzzle's only dial.
    void begin(runtime::DisplayObject& area, std::function<void()> onMove, std::function<void()> onEnd) {
        begin(1, area, std::move(onMove), std::move(onEnd));
    }
    // Ends the turn now: the moves stop, then its end runs; nothing when not turning.
    void end() { hold_.end(); }
    // The dial being turned, 0 for none.
    int turning() const { return index_; }
    bool active() const { return hold_.active(); }

private:
    void stopListening();

    const runtime::Object* owner_;
    PointerHold hold_;
    runtime::DisplayObject* area_ = nullptr;
    size_t moveId_ = 0;
    int index_ = 0;
};

}  // namespace quorvel::rooms
