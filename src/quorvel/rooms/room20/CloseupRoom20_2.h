#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room20;
}

namespace quorvel::rooms::room20 {

// The shelf: the sample bottle, the box with the hose and the tablet puzzle.
class CloseupRoom20_2 : public Closeup<CloseupRoom20_2, Room20> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room20::CloseupRoom20_2";
    CloseupRoom20_2();

    Spot sample_btn{this, "sample_btn"}, box_btn{this, "box_btn"}, tablet_btn{this, "tablet_btn"};
    Clip sample_bottle{this, "sample_bottle"}, box_cover{this, "box_cover"}, hose{this, "hose"},
        tablet_puzzle{this, "tablet_puzzle"}, formula{this, "formula"}, hint{this, "tablet_puzzle.hint"};
    Children<runtime::MovieClip, 16> tiles{this, "tablet_puzzle.p{n}"};
    int boxState = 0;  // 0 shut, 1 open with the hose, 2 empty
    bool tabletSolved = false;

    // Tile 1..16 stands at its goal angle.
    static bool tileAtGoal(int tile, double angle);

private:
    void onSample();
    void onBox();
    void onTablet();
    void onTile(runtime::Event* e);
};

}  // namespace quorvel::rooms::room20
