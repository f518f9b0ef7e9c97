#pragma once
#include <array>

#include "quorvel/rooms/DialTurn.h"
#include "quorvel/rooms/Overlay.h"
#include "runtime/Tween.h"

namespace quorvel::rooms {
class Room16;
}

namespace quorvel::rooms::room16 {

class CloseupRoom16_3;

// Three coupled dials over the cover of the slider knobs: dial 1 turns all three,
// dial 2 turns dials 1 and 2, dial 3 dials 2 and 3. A turn released with every
// dial in its window takes the cover off.
class CirclePuzzle : public Overlay<CirclePuzzle, Room16, CloseupRoom16_3> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room16::CirclePuzzle";
    static constexpr int DIALS = 3;

    explicit CirclePuzzle(CloseupRoom16_3* owner);

    Children<runtime::MovieClip, DIALS> dials{this, "d{n}"}, lamps{this, "l{n}"};
    Clip cover{this, "cover"}, slider1{this, "slider1"}, slider2{this, "slider2"};

    double rotScale = 0.2;
    runtime::MovieClip* target = nullptr;  // the dial being turned
    bool check1 = false, check2 = false, check3 = false;

    // Dial k (from 1) at rotation r lies inside its window; both bounds are outside.
    static bool inWindow(int k, double r);
    // Whether pressing dial `pressed` turns dial k.
    static bool drives(int pressed, int k);
    bool solved() const { return solved_; }

    void onDialDown(runtime::Event* e);
    void collectSlider1();
    void collectSlider2();

private:
    bool& check(int k) { return k == 1 ? check1 : k == 2 ? check2 : check3; }
    void onDialMove();
    void onRelease();
    void windowTest(int k);
    void fadeIn(int k);
    void fadeOut(int k);
    void fadeTo(int k, double alpha);

    DialTurn turn_{this};
    std::array<runtime::TweenPtr, DIALS> fades_;
    std::array<double, DIALS> fadeTarget_{};
    bool solved_ = false;
};

}  // namespace quorvel::rooms::room16
