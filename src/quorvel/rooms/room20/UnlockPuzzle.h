#pragma once
#include <array>
#include <memory>

#include "quorvel/rooms/DialTurn.h"
#include "quorvel/rooms/PointerHold.h"
#include "runtime/MovieClip.h"

namespace quorvel::rooms::room20 {

class CloseupRoom20_1;

// The exit door's lock: three pointer dials, then two sliders and the open button.
class UnlockPuzzle : public runtime::MovieClip {
public:
    explicit UnlockPuzzle(CloseupRoom20_1* owner);

    CloseupRoom20_1* main;
    double rotScale = 0.2;
    std::array<std::shared_ptr<runtime::DisplayObject>, 3> b;  // b1 .. b3
    std::array<std::shared_ptr<runtime::MovieClip>, 3> c;      // c1 .. c3
    std::shared_ptr<runtime::MovieClip> s1, s2, slider1, slider2;
    std::shared_ptr<runtime::DisplayObject> open_btn;
    bool dialsSolved = false;
    bool opened = false;

    // An indicator stands in its window within 3 degrees of 90 or -90, bounds excluded.
    static bool indicatorInWindow(double angle);
    // slider1 above y 130 and slider2 below y 367.
    static bool slidersInPlace(double y1, double y2);

private:
    void onDialDown(runtime::Event* e);
    void onDialMove();
    void dialTest();
    void onSliderDown(runtime::Event* e);
    void onStageUp(runtime::Event* e);
    void onOpen(runtime::Event* e);

    DialTurn turn_{this};
    PointerHold hold_{this};  // slider drags
};

}  // namespace quorvel::rooms::room20
