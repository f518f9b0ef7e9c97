#pragma once
#include <array>
#include <string>

#include "quorvel/rooms/Closeup.h"
#include "quorvel/rooms/PointerHold.h"
#include "runtime/TextField.h"

namespace quorvel::rooms {
class Room14;
}

namespace quorvel::rooms::room14 {

// The glass case's lock: four sliders with their readouts, a warning symbol and
// the open button; and the tablet's second overlay, once its levers are solved.
class CloseupRoom14_5 : public Closeup<CloseupRoom14_5, Room14> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room14::CloseupRoom14_5";
    static constexpr int SLIDERS = 4;
    static constexpr double TRACK_TOP = 250, TRACK_LENGTH = 100;
    struct Track {
        double x, startY;
        int opens;  // the readout that opens
    };
    static constexpr std::array<Track, SLIDERS> tracks = {{{653, 301, 28}, {738, 261, 73}, {819, 335, 42}, {901, 291, 88}}};

    CloseupRoom14_5();

    Children<runtime::MovieClip, SLIDERS> sliders{this, "s{n}"};
    Children<runtime::TextField, SLIDERS> readouts{this, "t{n}.t"};
    Spot open_btn{this, "open_btn"}, open_btn2{this, "open_btn2"};
    Clip toxic_symbol{this, "toxic_symbol"};
    // the tablet
    Clip tablet_puzzle2{this, "tablet_puzzle2"}, hider{this, "tablet_puzzle2.hider"};
    Children<runtime::MovieClip, SLIDERS> levers{this, "tablet_puzzle2.l{n}"};

    std::string slider;           // the slider being dragged
    double horizontalDistr = 0;   // its track's x

    // What readout i (from 1) shows for its slider at y: its opening value
    // within 2 of it, else the nearest whole number to y - 250, halves up.
    static int readout(int i, double y);
    bool lockOpen() const { return open_; }
    bool glassRaised() const { return raised_; }
    bool dragging() const { return hold_.active(); }

    void sliderDrag(runtime::Event* e);
    void endDrag();
    void updateText();
    bool checkComplete() const;
    void denyAccess();
    void openGlass();

private:
    void onFrame(runtime::Event* e);
    void checkInventory();
    void unlock();

    PointerHold hold_{this};
    bool open_ = false, raised_ = false;
};

}  // namespace quorvel::rooms::room14
