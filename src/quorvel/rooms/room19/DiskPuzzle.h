#pragma once
#include <array>
#include <string>

#include "quorvel/rooms/DialTurn.h"
#include "quorvel/rooms/Overlay.h"
#include "quorvel/rooms/PointerHold.h"
#include "runtime/Geometry.h"

namespace quorvel::rooms {
class Room19;
}

namespace quorvel::rooms::room19 {

class CloseupRoom19_3;

// The steering lock under the columns: four sliders pushed to their ends free
// two disks, and each disk turned half round draws its bolts. Both disks free
// unlock the steering.
class DiskPuzzle : public Overlay<DiskPuzzle, Room19, CloseupRoom19_3> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room19::DiskPuzzle";
    explicit DiskPuzzle(CloseupRoom19_3* owner);

    static constexpr double rotScale = 0.2;

    // A slider's track and release rule, in the puzzle's space.
    struct Track {
        runtime::Rect rect;
        bool vertical;
        double past;    // locked when released above this x, or below this y
        double locked;  // where it then rests
        double rest;    // where it goes back to otherwise
    };
    static const std::array<Track, 4> tracks;

    Children<runtime::MovieClip, 4> sliders{this, "s{n}"};
    Children<runtime::MovieClip, 2> disks{this, "d{n}"};
    Children<runtime::MovieClip, 4> bolts{this, "e{n}"};

    std::string currentSlider;
    bool unlock1 = false, unlock2 = false;

    bool isLocked(int slider) const;
    bool armed(int disk) const;

    void onSliderPress(runtime::Event* e);
    void onDiskPress(runtime::Event* e);

private:
    void releaseSlider();
    void armDisks();
    void turnDisk(int k);
    void freeDisk(int k);

    PointerHold slide_{this};
    DialTurn diskTurn_{this};
    std::array<bool, 2> armed_{};
};

}  // namespace quorvel::rooms::room19
