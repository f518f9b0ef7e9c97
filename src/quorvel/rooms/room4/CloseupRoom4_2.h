#pragma once
#include <array>

#include "quorvel/rooms/Closeup.h"
#include "quorvel/rooms/StepDial.h"

namespace quorvel::rooms {
class Room4;
}

namespace quorvel::rooms::room4 {

// The writing desk: two papers over a hint, and a panel of four coupled locks
// with two empty holes that the two parts fill. The locks hold a drawer shut.
class CloseupRoom4_2 : public Closeup<CloseupRoom4_2, Room4> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room4::CloseupRoom4_2";
    CloseupRoom4_2();

    static constexpr int LOCKS = 4;
    // turns[k][j]: a tap on lock k + 1 turns lock j + 1 a quarter turn on
    static constexpr std::array<std::array<bool, LOCKS>, LOCKS> turns = {{
        {true, false, true, false},
        {true, true, false, false},
        {true, true, true, false},
        {false, true, false, true},
    }};
    // the angles that open the drawer, as they read back
    static constexpr std::array<int, LOCKS> goal = {0, -90, 0, -90};
    // An angle of so many quarter turns as it reads back, in (-180, 180].
    static int readBack(int quarterTurns);

    Clip paper1{this, "paper1"}, paper2{this, "paper2"}, hint{this, "hint"}, puzzle_closeup{this, "puzzle_closeup"},
        hole1{this, "puzzle_closeup.hole1"}, hole2{this, "puzzle_closeup.hole2"};
    Spot btn_tap1{this, "puzzle_closeup.btn_tap1"}, btn_tap2{this, "puzzle_closeup.btn_tap2"};
    Children<runtime::MovieClip, LOCKS> locks{this, "puzzle_closeup.lock{n}"};

    // both holes filled: the locks turn
    bool puzzleLocksInPlace = false;

    // Lock k's (from 1) angle, as it reads back.
    int angle(int k) const;
    bool solved() const;

    void onTap1Click();
    void onTap2Click();
    void onLockClick(runtime::Event* e);
    void onPaper1Click();
    void onPaper2Click();

private:
    // A hole takes whichever part is selected; its lock and the scene's locker show.
    void fillHole(Spot& btn, void (CloseupRoom4_2::*onBtn)(), runtime::DisplayObject& hole, int lock,
                  runtime::DisplayObject& locker);
    void openDrawer();

    std::array<StepDial, LOCKS> dials_;
    std::array<int, LOCKS> startTurns_{};
};

}  // namespace quorvel::rooms::room4
