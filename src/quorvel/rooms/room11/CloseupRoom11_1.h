#pragma once
#include <memory>

#include "runtime/MovieClip.h"

namespace quorvel::rooms {
class RewardAnimation;
}

namespace quorvel::rooms::room11 {

class ElectricPuzzle;
class PowerPuzzle;

// The car with its locked trunk and the electrical panel: cover, lamp puzzle,
// inner door and the cage with its valve lock.
class CloseupRoom11_1 : public runtime::MovieClip {
public:
    CloseupRoom11_1();

    // overview
    std::shared_ptr<runtime::DisplayObject> moskvich_btn, panel_btn;
    std::shared_ptr<runtime::MovieClip> trunk_closed, cover, door_closed;
    // car view
    std::shared_ptr<runtime::MovieClip> moskvich_closeup;
    std::shared_ptr<runtime::DisplayObject> trunk_btn;
    std::shared_ptr<runtime::MovieClip> car_trunk_closed, hose;
    // panel view
    std::shared_ptr<runtime::MovieClip> panel_closeup;
    std::shared_ptr<runtime::DisplayObject> wire_puzzle_btn, cage_closeup_btn;
    std::shared_ptr<runtime::MovieClip> panel_cover, panel_door_closed, start_state;
    // cage view
    std::shared_ptr<runtime::MovieClip> cage_closeup;
    std::shared_ptr<runtime::DisplayObject> unlock_cage_btn;
    std::shared_ptr<runtime::MovieClip> puzzle_icon, cage_door_closed, object_room11, animation, room11Target;

    std::shared_ptr<ElectricPuzzle> electricPuzzle;
    std::shared_ptr<PowerPuzzle> powerPuzzle;

    bool room11Complete = false;

    void showMoskvichCloseup(runtime::Event* e);
    void openTrunk(runtime::Event* e);
    void collectHose(runtime::Event* e);
    void showPanelCloseup(runtime::Event* e);
    void showWirePuzzle(runtime::Event* e);
    void initWirePuzzle(runtime::Event* e);
    void showCage(runtime::Event* e);
    void cageLockPuzzle(runtime::Event* e);
    void onObjectClick(runtime::Event* e);

    // called by the puzzles when solved
    void puzzleReady();
    void unlockPuzzleComplete();

    const std::shared_ptr<RewardAnimation>& reward() const { return reward_; }

private:
    void animate();

    bool trunkOpen_ = false, hoseTaken_ = false;
    bool coverGone_ = false, doorOpen_ = false, cageOpen_ = false;
    std::shared_ptr<RewardAnimation> reward_;
};

}  // namespace quorvel::rooms::room11
