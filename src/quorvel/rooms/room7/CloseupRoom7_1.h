#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room7;
}

namespace quorvel::rooms::room7 {

class KorrinPuzzle;
class MainBreakersPuzzle;

// The breaker cabinet: a bracket to take, the transistor grid that powers the
// breaker panel, and the panel that switches the hall over to backup power.
class CloseupRoom7_1 : public Closeup<CloseupRoom7_1, Room7> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room7::CloseupRoom7_1";
    CloseupRoom7_1();

    Clip bracket{this, "bracket"}, breaker_off{this, "breaker_off"}, breaker_on{this, "breaker_on"},
        main_on{this, "main_on"}, main_off{this, "main_off"}, korrin_complete{this, "korrin_complete"};
    Spot btn_puzzle1{this, "btn_puzzle1"}, btn_puzzle2{this, "btn_puzzle2"};

    std::shared_ptr<MainBreakersPuzzle> mainBreakPzl;
    std::shared_ptr<KorrinPuzzle> squarePzl;

    void onBracketClick();
    void onPuzzle1Click();
    void onPuzzle2Click();

    // called by the grid when it is solved: the breaker panel goes live
    void displayPuzzleComplete();
    // called by the breaker panel at the switch-over
    void TurnOffMain();
};

}  // namespace quorvel::rooms::room7
