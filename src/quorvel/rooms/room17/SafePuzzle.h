#pragma once
#include <array>

#include "quorvel/rooms/Overlay.h"
#include "quorvel/rooms/PointerHold.h"
#include "quorvel/rooms/DialTurn.h"

namespace quorvel::rooms {
class Room17;
}

namespace quorvel::rooms::room17 {

class CloseupRoom17_3;

// The pin lock of the safe's inner door: the sprocket goes into the lock bar,
// the bar slides home, then a wheel raises ten pins one by one, each only
// while it turns that pin's way.
class SafePuzzle : public Overlay<SafePuzzle, Room17, CloseupRoom17_3> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room17::SafePuzzle";
    explicit SafePuzzle(CloseupRoom17_3* owner);

    static constexpr int PINS = 10;
    static constexpr double PIN_DOWN = 179, PIN_UP = 85;
    // wrong turning, in whole degrees, that drops every pin
    static constexpr int TOLERANCE = 60;
    static constexpr double BAR_OPEN = 389, BAR_LOCKED = 627, BAR_CATCH = 521;
    static constexpr int CLOCKWISE = 1;

    double rotScale = 0.1;
    int counter = 1;     // the pin rising now; 11 once all are up
    int tolerance1 = 0;  // wrong clockwise turning
    int tolerance2 = 0;  // wrong anticlockwise turning, negative
    // the way pin k wants the wheel turned, at k - 1: 1 clockwise, 0 anticlockwise
    std::array<int, PINS + 1> combo{1, 1, 0, 1, 0, 0, 0, 1, 0, 1, 0};

    Spot sprocket_btn{this, "sprocket_btn"};
    Clip lock{this, "lock"}, sprocket{this, "lock.sprocket"}, wheel{this, "wheel"};
    Children<runtime::MovieClip, PINS> pins{this, "s{n}"};

    bool sprocketIn() const { return sprocketIn_; }
    bool barLocked() const { return barLocked_; }
    bool solved() const { return solved_; }
    bool turning() const { return turn_.active(); }

    void onSocket();
    void onWheelDown();

private:
    void barReleased();
    void turnStep();
    void turnEnded();
    void resetPins();
    void solve();

    PointerHold bar_{this};
    DialTurn turn_{this};
    bool sprocketIn_ = false, barLocked_ = false, solved_ = false;
};

}  // namespace quorvel::rooms::room17
