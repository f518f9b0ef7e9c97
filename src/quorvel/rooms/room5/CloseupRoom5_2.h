#pragma once
#include <array>

#include "quorvel/rooms/Closeup.h"
#include "quorvel/rooms/room5/TrackSlider.h"

namespace quorvel::rooms {
class Room5;
}

namespace quorvel::rooms::room5 {

// The fireplace with the mirror above it. Fluid and a match light the fire,
// and the warmed mirror shows its symbols; its slider shows the digit of the
// stop it rests on, on the mirror and in the room.
class CloseupRoom5_2 : public Closeup<CloseupRoom5_2, Room5> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room5::CloseupRoom5_2";
    CloseupRoom5_2();

    static constexpr double SLIDER_MIN = 290, SLIDER_MAX = 890;
    static constexpr int STOPS = 10;
    // stop k shows digit clip n<k>
    static constexpr std::array<double, STOPS> SLIDER_POS{300, 357, 427, 504, 573, 640, 688, 738, 803, 856};
    static constexpr double STOP_REACH = 40;

    Spot btn_flame{this, "btn_flame"};
    Clip fire{this, "fire"}, liquid_on{this, "liquid_on"};
    Clip mirror_closeup{this, "mirror_closeup"}, symbols{this, "mirror_closeup.symbols"},
        mirror_active{this, "mirror_closeup.mirror_active"}, numbers{this, "mirror_closeup.numbers"},
        slider{this, "mirror_closeup.slider"};
    Children<runtime::DisplayObject, STOPS> digits{this, "mirror_closeup.numbers.n{n}", 0};

    // the stop in force, -1 before the first release
    int m_shownIndex = -1;

    void onFlameClick();
    void onSliderDown(runtime::Event* e);
    // The first stop whose reach holds x; where two do, the lower one.
    static int stopAt(double x);

    const TrackSlider& track() const { return track_; }

private:
    void lightFire();
    void raiseMirror();
    void onSliderReleased();

    TrackSlider track_;
};

}  // namespace quorvel::rooms::room5
