#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room12;
}

namespace quorvel::rooms::room12 {

// The exit door and the drawer, whose lock is a grid of nine knobs; the
// screwdriver lies inside.
class CloseupRoom12_2 : public Closeup<CloseupRoom12_2, Room12> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room12::CloseupRoom12_2";
    CloseupRoom12_2();

    static constexpr int KNOBS = 9;

    Clip door_closed{this, "door_closed"}, drawer_closed{this, "drawer_closed"};
    Spot drawer_closeup_btn{this, "drawer_closeup_btn"}, exit_btn{this, "exit_btn"};
    // the drawer view
    Clip drawer_closeup{this, "drawer_closeup"};
    Spot unlock_puzzle_btn{this, "drawer_closeup.unlock_puzzle_btn"};
    Clip lock{this, "drawer_closeup.lock"}, drawer_view_closed{this, "drawer_closeup.drawer_closed"},
        screwdriver{this, "drawer_closeup.screwdriver"};
    // the knob lock: p0 .. p8, row by row
    Clip drawerPuzzle{this, "drawerPuzzle"};
    Children<runtime::MovieClip, KNOBS> knobs{this, "drawerPuzzle.p{n}", 0};

    void showDrawer();
    void showKnobPuzzle();
    void onKnob(runtime::Event* e);
    // The knob lock solved: the drawer opens on the screwdriver.
    void puzzleComplete();
    void collectScrewdriver();
    void onExit();

    // The knobs a press on knob k turns: itself and the others of its row and column.
    static bool turnsWith(int k, int other) { return k / 3 == other / 3 || k % 3 == other % 3; }
    // All nine at 90 degrees, or all nine at 0.
    bool knobsAligned() const;

private:
    static void flip(runtime::DisplayObject& knob) { knob.setRotation(knob.rotation() == 0 ? 90 : 0); }
};

}  // namespace quorvel::rooms::room12
