#pragma once
#include <array>
#include <memory>

#include "runtime/MovieClip.h"

namespace quorvel::rooms::room20 {

class ChemicalPuzzle;
class InjectorPuzzle;

// The lab bench: the hint pages, the magnifier, the injector and the hose sockets.
class CloseupRoom20_3 : public runtime::MovieClip {
public:
    CloseupRoom20_3();

    std::shared_ptr<runtime::DisplayObject> hint_btn, magnifier_btn, injector_btn, bottles_btn;
    std::shared_ptr<runtime::MovieClip> hint_closeup, hint1, hint2, magnifier, bottle1, bottle2, no_bottle, fill,
        shadow;
    // hint_closeup's own pages and page-turn button
    std::shared_ptr<runtime::MovieClip> bigHint1, bigHint2;
    std::shared_ptr<runtime::DisplayObject> pageBtn;
    std::array<std::shared_ptr<runtime::MovieClip>, 10> hoses;  // h1 .. h10
    std::shared_ptr<InjectorPuzzle> injPzl;
    std::shared_ptr<ChemicalPuzzle> chemPzl;

    int hintToggle = 0;  // 0: the first page on top, 1: the second

    runtime::MovieClip& h(int k) { return *hoses.at(k - 1); }

private:
    void onHintBtn(runtime::Event* e);
    void onPageTurn(runtime::Event* e);
    void onMagnifier(runtime::Event* e);
    void onInjector(runtime::Event* e);
    void onBottles(runtime::Event* e);
};

}  // namespace quorvel::rooms::room20
