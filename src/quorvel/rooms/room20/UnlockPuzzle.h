#pragma once
#include <array>
#include <memory>

#include "quorvel/rooms/DialTurn.h"
#include "quorvel/rooms/PointerHold.h"
#include "quorvel/rooms/Overlay.h"

namespace quorvel::rooms {
class Room20;
}

namespace quorvel::rooms::room20 {

class CloseupRoom20_1;

// The exit door's lock: three pointer dials, then two sliders and the open button.
class UnlockPuzzle : public Overlay<UnlockPuzzle, Room20, CloseupRoom20_1> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room20::UnlockPuzzle";
    explicit UnlockPuzzle(CloseupRoom20_1* owner);

    double rotScale = 0.2;
    Children<runtime::DisplayObject, 3> b{this, "b{n}"};
    Children<runtime::MovieClip, 3> c{this, "c{n}"};
    Clip s1{this, "s1"}, s2{this, "s2"}, slider1{this, "slider1"}, slider2{this, "slider2"};
    Spot open_btn{this, "open_btn"};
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
