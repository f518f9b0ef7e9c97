#pragma once
#include <cstddef>
#include <functional>

#include "quorvel/rooms/PointerHold.h"

namespace quorvel::rooms::room17 {

// The turn of a pointer dial: from a press until the first release anywhere,
// with every pointer move over `area` heard as a step (the stage as the area
// hears them all). The puzzle may end a turn itself, as a release would.
class WheelTurn {
public:
    explicit WheelTurn(const runtime::Object* owner) : owner_(owner), hold_(owner) {}
    WheelTurn(const WheelTurn&) = delete;
    WheelTurn& operator=(const WheelTurn&) = delete;

    void begin(runtime::DisplayObject& area, std::function<void()> onMove, std::function<void()> onEnd);
    // Ends the turn now: the moves stop, then its end runs; nothing when not turning.
    void end() { hold_.end(); }
    bool active() const { return hold_.active(); }

private:
    void stopListening();

    const runtime::Object* owner_;
    PointerHold hold_;
    runtime::DisplayObject* area_ = nullptr;
    size_t moveId_ = 0;
};

}  // namespace quorvel::rooms::room17
