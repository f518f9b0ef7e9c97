#pragma once
#include <array>
#include <memory>

#include "runtime/MovieClip.h"

namespace quorvel::rooms::room20 {

// The shelf: the sample bottle, the box with the hose and the tablet puzzle.
class CloseupRoom20_2 : public runtime::MovieClip {
public:
    CloseupRoom20_2();

    std::shared_ptr<runtime::DisplayObject> sample_btn, box_btn, tablet_btn;
    std::shared_ptr<runtime::MovieClip> sample_bottle, box_cover, hose, tablet_puzzle, formula, hint;
    std::array<std::shared_ptr<runtime::MovieClip>, 16> tiles;  // tablet_puzzle.p1 .. p16

    int boxState = 0;  // 0 shut, 1 open with the hose, 2 empty
    bool tabletSolved = false;

    // Tile 1..16 stands at its goal angle.
    static bool tileAtGoal(int tile, double angle);

private:
    void onSample(runtime::Event* e);
    void onBox(runtime::Event* e);
    void onTablet(runtime::Event* e);
    void onTile(runtime::Event* e);
};

}  // namespace quorvel::rooms::room20
