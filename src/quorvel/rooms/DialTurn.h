#pragma once
#include <cstddef>
#include <functional>

#include "quorvel/rooms/PointerHold.h"

namespace quorvel::rooms {

// The turn of one of a puzzle's pointer dials: the pointer's moves are heard
// only on the pressed area, and the first release anywhere ends the turn.
class DialTurn {
public:
    explicit DialTurn(const runtime::Object* owner) : owner_(owner), hold_(owner) {}

    // Starts turning dial `index` (from 1), whose moves `area` hears.
    void begin(int index, runtime::DisplayObject& area, std::function<void()> onMove, std::function<void()> onEnd);
    // The dial being turned, 0 for none.
    int turning() const { return index_; }

private:
    void stopListening();

    const runtime::Object* owner_;
    PointerHold hold_;
    runtime::DisplayObject* area_ = nullptr;
    size_t moveId_ = 0;
    int index_ = 0;
};

}  // namespace quorvel::rooms
