#pragma once
#include <memory>

#include "runtime/MovieClip.h"

namespace quorvel::rooms::room20 {

class UnlockPuzzle;

// The exit door with its lock and the scissors.
class CloseupRoom20_1 : public runtime::MovieClip {
public:
    CloseupRoom20_1();

    std::shared_ptr<runtime::MovieClip> scissors, door_closed, puzzle_start, puzzle_end;
    std::shared_ptr<runtime::DisplayObject> unlock_btn;
    std::shared_ptr<UnlockPuzzle> unlockPzl;
    bool doorOpen = false;

    // The door lock hands itself back here once opened.
    void unlockPuzzleComplete();

private:
    void onScissors(runtime::Event* e);
    void onUnlockBtn(runtime::Event* e);
};

}  // namespace quorvel::rooms::room20
