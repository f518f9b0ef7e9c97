#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room20;
}

namespace quorvel::rooms::room20 {

class ChemicalPuzzle;
class InjectorPuzzle;

// The lab bench: the hint pages, the magnifier, the injector and the hose sockets.
class CloseupRoom20_3 : public Closeup<CloseupRoom20_3, Room20> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room20::CloseupRoom20_3";
    CloseupRoom20_3();

    Spot hint_btn{this, "hint_btn"}, magnifier_btn{this, "magnifier_btn"}, injector_btn{this, "injector_btn"},
        bottles_btn{this, "bottles_btn"};
    Clip hint_closeup{this, "hint_closeup"}, hint1{this, "hint1"}, hint2{this, "hint2"}, magnifier{this, "magnifier"},
        bottle1{this, "bottle1"}, bottle2{this, "bottle2"}, no_bottle{this, "no_bottle"}, fill{this, "fill"},
        shadow{this, "shadow"};
    // hint_closeup's own pages and page-turn button
    Clip bigHint1{this, "hint_closeup.hint1"}, bigHint2{this, "hint_closeup.hint2"};
    Spot pageBtn{this, "hint_closeup.hint_btn"};
    Children<runtime::MovieClip, 10> hoses{this, "h{n}"};
    std::shared_ptr<InjectorPuzzle> injPzl;
    std::shared_ptr<ChemicalPuzzle> chemPzl;
    int hintToggle = 0;  // 0: the first page on top, 1: the second

    runtime::MovieClip& h(int k) { return *hoses.at(k - 1); }

private:
    void onHintBtn();
    void onPageTurn();
    void onMagnifier();
    void onInjector();
    void onBottles();
};

}  // namespace quorvel::rooms::room20
