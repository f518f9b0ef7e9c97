#pragma once
#include <array>

#include "quorvel/rooms/Overlay.h"

namespace quorvel::rooms {
class Room19;
}

namespace quorvel::rooms::room19 {

class CloseupRoom19_4;

// The cabin door's lock: two rings of four sliders that a tap turns by 60
// degrees, forward or back, as the ring's counter, the slider's neighbours and
// the other ring allow. It opens with d3 at 120 and s2 at -60.
class UnlockPuzzle : public Overlay<UnlockPuzzle, Room19, CloseupRoom19_4> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room19::UnlockPuzzle";
    explicit UnlockPuzzle(CloseupRoom19_4* owner);

    // The angles of both rings in ring order and their counters. The s-ring
    // writes a half turn as 180, the d-ring as -180: the two are kept apart.
    struct Rings {
        std::array<int, 4> s{}, d{};
        int counter = 0, counter2 = 0;
        bool operator==(const Rings&) const = default;
    };
    enum class Rule { Forward1, Forward2, Forward3, Backward1, Backward2, Backward3, Blocked, Refused };

    // One tap on slider i (0 to 3) of the d-ring or the s-ring.
    static Rule tap(Rings& rings, bool dRing, int i);
    static bool solved(const Rings& r) { return r.d[2] == 120 && r.s[1] == -60; }

    Children<runtime::MovieClip, 4> sliders1{this, "s{n}"}, sliders2{this, "d{n}"};
    Children<runtime::DisplayObject, 4> buttons1{this, "b{n}"}, buttons2{this, "e{n}"};

    int counter = 0, counter2 = 0;

    Rings rings() const;
    void onButtonPress(runtime::Event* e);

private:
    void show(const Rings& r);
    void turn(runtime::MovieClip& slider, runtime::DisplayObject& button, int angle);
    void opened();
};

}  // namespace quorvel::rooms::room19
