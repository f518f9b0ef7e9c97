/*
 * Holds the clips, buttons and progress flags of a closeup with views nested inside it. The dotted
 * paths give the nesting: the cage view lies inside the panel view, next to the car view. Flags
 * record which locks are open, and the two puzzle overlays report back through puzzleReady and
 * unlockPuzzleComplete.
 */
#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class RewardAnimation;
class Room11;
}  // namespace quorvel::rooms

namespace quorvel::rooms::room11 {

class ElectricPuzzle;
class PowerPuzzle;

// The car with its locked trunk and the electrical panel: cover, lamp puzzle,
// inner door and the cage with its valve lock.
class CloseupRoom11_1 : public Closeup<CloseupRoom11_1, Room11> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room11::CloseupRoom11_1";
    CloseupRoom11_1();

    // overview
    Spot moskvich_btn{this, "moskvich_btn"}, panel_btn{this, "panel_btn"};
    // Each of these has a counterpart in a nested view, car_trunk_closed, panel_cover and
    // panel_door_closed, and the pair must be hidden together or the views disagree.
    Clip trunk_closed{this, "trunk_closed"}, cover{this, "cover"}, door_closed{this, "door_closed"};
    // car view
    Clip moskvich_closeup{this, "moskvich_closeup"};
    // Takes the crowbar first and, once the trunk is open, the hose.
    Spot trunk_btn{this, "moskvich_closeup.trunk_btn"};
    Clip car_trunk_closed{this, "moskvich_closeup.trunk_closed"}, hose{this, "moskvich_closeup.hose"};
    // panel view
    Clip panel_closeup{this, "panel_closeup"};
    // The first takes the bucket and then shows the wire puzzle; when that is solved it is hidden
    // and the second is shown.
    Spot wire_puzzle_btn{this, "panel_closeup.wire_puzzle_btn"}, cage_closeup_btn{this, "panel_closeup.cage_closeup_btn"};
    Clip panel_cover{this, "panel_closeup.cover"}, panel_door_closed{this, "panel_closeup.door_closed"},
        start_state{this, "panel_closeup.start_state"};
    // cage view
    Clip cage_closeup{this, "panel_closeup.cage_closeup"};
    Spot unlock_cage_btn{this, "panel_closeup.cage_closeup.unlock_cage_btn"};
    Clip puzzle_icon{this, "panel_closeup.cage_closeup.puzzle_icon"},
        cage_door_closed{this, "panel_closeup.cage_closeup.door_closed"},
        object_room11{this, "panel_closeup.cage_closeup.object_room11"},
        animation{this, "panel_closeup.cage_closeup.animation"},
        room11Target{this, "panel_closeup.cage_closeup.animation.room11Target"};

    // Created by the constructor. The shared pointer still holds the overlay after puzzleReady has
    // removed it from the closeup.
    std::shared_ptr<ElectricPuzzle> electricPuzzle;
    std::shared_ptr<PowerPuzzle> powerPuzzle;

    // Set when the object is taken, and exposed by address under its own name, so it has to stay a
    // plain bool member.
    bool room11Complete = false;

    void showMoskvichCloseup();
    void openTrunk();
    void collectHose();
    void showPanelCloseup();
    void showWirePuzzle();
    void initWirePuzzle();
    void showCage();
    void cageLockPuzzle();
    void onObjectClick();

    // called by the puzzles when solved
    void puzzleReady();
    void unlockPuzzleComplete();

    const std::shared_ptr<RewardAnimation>& reward() const { return reward_; }

private:
    void animate();

    // These go from false to true and are not reset by this class.
    bool trunkOpen_ = false;
    bool coverGone_ = false, doorOpen_ = false, cageOpen_ = false;
    // Empty until animate() has run, so reward() can return a null pointer.
    std::shared_ptr<RewardAnimation> reward_;
};

}  // namespace quorvel::rooms::room11
