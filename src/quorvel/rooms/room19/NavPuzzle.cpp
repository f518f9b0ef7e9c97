/*
 * Each button changes a fixed set of lamps, and the lamps' visibility is the only record of the
 * puzzle's state. onBtnClick applies the change, tests all six and, when solved, drops the
 * listeners so that the pattern can't change before showChart runs.
 */
#include "quorvel/rooms/room19/NavPuzzle.h"

#include <cstdlib>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/room19/CloseupRoom19_4.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room19 {

NavPuzzle::NavPuzzle(CloseupRoom19_4* owner) : Overlay(owner) {
    for (int i = 0; i < COUNT; ++i) {
        lamps[i]->setVisible(false);
        onClick(buttons[i], &NavPuzzle::onBtnClick);
    }
}

bool NavPuzzle::solved() const {
    for (int k = 1; k <= COUNT; ++k)
        if (!lit(k)) return false;
    return true;
}

void NavPuzzle::onBtnClick(runtime::Event* e) {
    auto* btn = e ? dynamic_cast<runtime::DisplayObject*>(e->currentTarget) : nullptr;
    if (!btn || btn->name().size() < 2) return;
    int k = std::atoi(btn->name().c_str() + 1);
    if (k < 1 || k > COUNT) return;
    FXSounds::doPlay("ButtonPlastic");
    switch (k) {
        case 1:
            flip(1);
            // Lamp 2 is set from lamp 4, not flipped, so order matters. From all dark, buttons 1,
            // 5, 3 light everything, while 5, 1, 3 leave lamp 2 dark.
            lamps[1]->setVisible(!lit(4));
            break;
        case 2: flip(2); flip(6); flip(3); break;
        case 3: flip(6); flip(3); break;
        case 4: flip(2); flip(4); break;
        case 5: flip(5); flip(4); break;
        case 6: flip(6); flip(4); break;
    }
    if (!solved()) return;
    for (auto& b : buttons) offClick(b, &NavPuzzle::onBtnClick);
    FXSounds::doPlay("Sound2");
    runtime::Tween::delayedCall(0.8, [this] { showChart(); }, this);
}

void NavPuzzle::showChart() {
    hider->setVisible(false);
    if (main) main->screen_off->setVisible(false);
}

}  // namespace quorvel::rooms::room19
