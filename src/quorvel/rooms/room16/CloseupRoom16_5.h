#pragma once
#include "quorvel/rooms/Closeup.h"
#include "quorvel/rooms/DialTurn.h"
#include "runtime/Geometry.h"

namespace quorvel::rooms {
class Room16;
}

namespace quorvel::rooms::room16 {

// The studio camera's monitor: two focus knobs fitted into their nests slide
// the blur off the picture, and a zoom dial enlarges it.
class CloseupRoom16_5 : public Closeup<CloseupRoom16_5, Room16> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room16::CloseupRoom16_5";
    // the knobs' track
    static constexpr double TOP = 165, BOTTOM = 365;
    static constexpr double MIN_SCALE = 0.3, MAX_SCALE = 4.5;

    CloseupRoom16_5();

    Clip picture{this, "picture"}, knob1{this, "knob1"}, knob2{this, "knob2"}, nest1{this, "nest1"},
        nest2{this, "nest2"}, zoomer{this, "zoomer"};
    // knob 1 clears blurrest1 and blurrest2, knob 2 blurry1 and blurry2
    Clip blurrest1{this, "picture.blurrest1"}, blurrest2{this, "picture.blurrest2"},
        blurry1{this, "picture.blurry1"}, blurry2{this, "picture.blurry2"};

    double rotScale = 0.2;
    bool dragging = false;
    int dragTarget = 0;  // the knob being dragged, 1 or 2; 0 for none
    runtime::Point startPoint;

    // A knob's place on its track: 0 at the top, 1 at the bottom.
    static double trackFraction(double y) { return (y - TOP) / 200; }
    // The alpha of knob 2's layers: opaque up to 0.7, clear just under 0.8,
    // half again at 0.8 and opaque at the bottom.
    static double focusAlpha(double f2);

    void updateBlur();

private:
    runtime::MovieClip& knob(int k) { return k == 1 ? *knob1 : *knob2; }
    void onFirstShowing(runtime::Event* e);
    void fitKnob(runtime::Event* e);
    void onKnobDown(runtime::Event* e);
    void onStageMove(runtime::Event* e);
    void onStageUp(runtime::Event* e);
    void onZoomDown();
    void onZoomMove();

    bool shown_ = false;
    DialTurn zoom_{this};
};

}  // namespace quorvel::rooms::room16
