#pragma once
#include "quorvel/rooms/Closeup.h"
#include "quorvel/rooms/PointerHold.h"
#include "runtime/Geometry.h"

namespace quorvel::rooms {
class Room13;
}

namespace quorvel::rooms::room13 {

// The wall by the exit door: a slider panel whose knob, pushed to the bottom,
// uncovers a picture, and the exit door itself.
class CloseupRoom13_3 : public Closeup<CloseupRoom13_3, Room13> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room13::CloseupRoom13_3";
    CloseupRoom13_3();

    Spot slider_closeup_btn{this, "slider_closeup_btn"}, exit_btn{this, "exit_btn"};
    Clip slider_closeup{this, "slider_closeup"}, slider1{this, "slider_closeup.slider1"},
        hint_slider_down{this, "hint_slider_down"}, door_open{this, "door_open"};

    // the knob's y as a whole number at the press and at the release
    int startY = 0, endY = 0;
    bool hintVisible = false;  // the knob is locked at the bottom
    // the knob's track in the panel: x 459, y 56 to 292
    const runtime::Rect rect1{459, 56, 0, 236};

    void showSlider();
    void onSliderPress();
    void onDoorClick();

private:
    void onSliderRelease();

    PointerHold hold_{this};
};

}  // namespace quorvel::rooms::room13
