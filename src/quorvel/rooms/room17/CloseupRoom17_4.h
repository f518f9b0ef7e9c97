#pragma once
#include <array>

#include "quorvel/rooms/Closeup.h"
#include "quorvel/rooms/DialTurn.h"
#include "runtime/Geometry.h"
#include "runtime/Tween.h"

namespace quorvel::rooms {
class Room17;
}

namespace quorvel::rooms::room17 {

// The clock: four knobs move four sliders that hold its door; with every
// slider at its stop the clock opens on its key.
class CloseupRoom17_4 : public Closeup<CloseupRoom17_4, Room17> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room17::CloseupRoom17_4";
    CloseupRoom17_4();

    static constexpr int SLIDERS = 4;
    // a slider's recorded stop before its knob was first let go
    static constexpr int NOT_SET = -5;

    double rotScale = 0.1;
    int blockWidth = 301;
    runtime::Point start{415, 67};  // x: stop 0
    int sliderPosition = 1;
    int pos1 = NOT_SET, pos2 = NOT_SET, pos3 = NOT_SET, pos4 = NOT_SET;

    // knob c<k> turns with wheel w<k> and moves slider s<k>
    Children<runtime::MovieClip, SLIDERS> knobs{this, "c{n}"}, wheels{this, "w{n}"}, sliders{this, "s{n}"};
    Clip grid{this, "grid"}, shadow{this, "shadow"}, shadow2{this, "shadow2"}, door_closed{this, "door_closed"},
        key{this, "key"};
    Spot key_btn{this, "key_btn"};

    // The stop nearest to x; halfway between two, the one on the right.
    int stopAt(double x) const;
    double stopX(int stop) const { return start.x + blockWidth * stop; }
    int& pos(int k);
    bool open() const { return open_; }
    // the knob being turned, 0 for none
    int turning() const { return turning_; }

    void onKnobDown(runtime::Event* e);
    void collectKey();

private:
    void turnStep();
    void knobReleased();
    void openClock();

    DialTurn turn_{this};
    int turning_ = 0;
    bool open_ = false;
    std::array<runtime::TweenPtr, SLIDERS> snaps_;
};

}  // namespace quorvel::rooms::room17
