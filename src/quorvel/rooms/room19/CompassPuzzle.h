#pragma once
#include "quorvel/rooms/DialTurn.h"
#include "quorvel/rooms/Overlay.h"

namespace quorvel::rooms {
class Room19;
}

namespace quorvel::rooms::room19 {

class CloseupRoom19_1;

// The helm's compass: a large wheel and an inner compass with two needles, each
// turned by dragging its ring-shaped handle. The route is set with the wheel's
// arrow on its mark and the first needle on north or south.
class CompassPuzzle : public Overlay<CompassPuzzle, Room19, CloseupRoom19_1> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room19::CompassPuzzle";
    explicit CompassPuzzle(CloseupRoom19_1* owner);

    static constexpr double rotScale = 0.1;

    Clip large_wheel{this, "large_wheel"}, ic{this, "ic"}, w1{this, "ic.w1"}, w2{this, "ic.w2"};
    // b1 turns the large wheel, b2 the inner compass
    Clip b1{this, "b1"}, b2{this, "b2"};

    // The route test on angles: the wheel's and w1's relative to the compass.
    static bool routeSet(double largeWheel, double needle);
    bool solved() const { return solved_; }

    void onB1Press();
    void onB2Press();

private:
    void turnWheel();
    void turnCompass();
    void endTurn(int handle);
    void setRoute();

    DialTurn turn_{this};
    bool solved_ = false;
};

}  // namespace quorvel::rooms::room19
