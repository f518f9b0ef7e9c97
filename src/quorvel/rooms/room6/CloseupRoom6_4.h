#pragma once
#include <array>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room6;
}

namespace quorvel::rooms::room6 {

// The rear of the car raised on the lift: the blue car with its plate screwed on,
// or the red car with four empty holes where a plate belongs.
class CloseupRoom6_4 : public Closeup<CloseupRoom6_4, Room6> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room6::CloseupRoom6_4";
    CloseupRoom6_4();

    static constexpr int SCREWS = 4;

    Clip blue{this, "blue"}, plate{this, "blue.plate"};
    Children<runtime::MovieClip, SCREWS> screws{this, "blue.s{n}"};
    Clip red{this, "red"}, plate_r{this, "red.plate_r"};
    Children<runtime::MovieClip, SCREWS> redScrews{this, "red.s{n}r"};
    Children<runtime::DisplayObject, SCREWS> holes{this, "red.rBtn{n}"};

    // Set by the fourth tightening; the console reads it before every action.
    bool plateInstalled = false;
    int tightened() const { return tightened_; }
    // Whether a hole still answers: empty or with its screw loose.
    bool takesTaps(const runtime::DisplayObject& hole) const;

    void onScrewClick(runtime::Event* e);
    void plateCollect();
    void onPlateInstall();
    void screwInstall(runtime::Event* e);
    void tightenPlate(runtime::Event* e);

private:
    template <class T>
    static int indexOf(const Children<T, SCREWS>& clips, const runtime::Object* o) {
        for (int i = 0; i < SCREWS; ++i)
            if (clips[i].get() == o) return i;
        return -1;
    }

    int tightened_ = 0;
};

}  // namespace quorvel::rooms::room6
