#pragma once
#include <array>

#include "quorvel/rooms/Closeup.h"
#include "quorvel/rooms/PointerHold.h"
#include "runtime/Geometry.h"

namespace quorvel::rooms {
class Room13;
}

namespace quorvel::rooms::room13 {

// A magnifier over a large painting. With the lens tool selected, a press on
// the magnifier drags the painting beneath it: a blinker pulses while the
// painting is near the current hint's place, and the hint shows once it is
// there. The symbol lock moves the search on from hint to hint. With the bare
// tool the painting drags as well, but nothing is ever found.
class CloseupRoom13_6 : public Closeup<CloseupRoom13_6, Room13> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room13::CloseupRoom13_6";
    CloseupRoom13_6();

    // Where the painting (its x and y) must stand for one hint.
    struct HintStage {
        int generalProximityX, generalProximityY;  // the near zone's corner, bounds included
        int sideX, sideY;  // the zone lies at or below the corner (-1) or at or above it (1)
        int proximityX_1, proximityX_2, proximityY_1, proximityY_2;  // the found window, bounds excluded
        bool near(double x, double y) const;
        bool found(double x, double y) const;
    };
    static const std::array<HintStage, 3> HINT_STAGES;

    Clip no_lense{this, "no_lense"}, tool{this, "tool"}, tool_bg{this, "tool_bg"}, indicator_bg{this, "indicator_bg"},
        blinker{this, "blinker"}, largePainting{this, "largePainting"};
    // largePainting.hint1 .. hint3: they move with the painting
    Children<runtime::MovieClip, 3> hints{this, "largePainting.hint{n}"};

    int hintNumber = 1;
    bool resetRequired = false;
    bool viewingHints = false, viewingFake = false;
    bool proxymity1 = false;
    bool hintFound = false;
    int frameJumper = 0;
    // the painting's drag bounds
    const runtime::Rect rect1{-1200, -340, 1550, 350};
    // the zone and window in force, those of stage 1 until the first reset
    HintStage stage = HINT_STAGES[0];

    bool watching() const { return watching_; }
    bool pulsing() const { return pulsing_; }

    void onToolPress();

private:
    void watchSelection(runtime::Event* e);
    void hintMode();
    void fakeMode();
    void stageReset();
    void positionTest(runtime::Event* e);
    void endDrag();
    void startPulse();
    void pulse();
    void revealHint();

    bool watching_ = true;
    bool pulsing_ = false;
    PointerHold hold_{this};
};

}  // namespace quorvel::rooms::room13
