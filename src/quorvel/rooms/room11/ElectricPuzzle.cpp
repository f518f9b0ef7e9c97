/*
 * Runs the lamp puzzle on the visibility of the lamp clips, which is its only record of what is
 * lit. A click changes some lamps, then the on and off pictures are redrawn from them, and
 * solved() reads them back. When all are lit the buttons go dead and the owner's puzzleReady()
 * follows after 0.8 s.
 */
#include "quorvel/rooms/room11/ElectricPuzzle.h"

#include <cstdlib>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/room11/CloseupRoom11_1.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room11 {

using runtime::MouseEvent;

ElectricPuzzle::ElectricPuzzle(CloseupRoom11_1* owner) : Overlay(owner) {
    for (int i = 0; i < COUNT; ++i) {
        lamps[i]->setVisible(false);
        onLights[i]->setVisible(false);
        onClick(buttons[i], &ElectricPuzzle::onBtnClick);
    }
}

bool ElectricPuzzle::solved() const {
    for (int k = 1; k <= COUNT; ++k)
        if (!lit(k)) return false;
    return true;
}

void ElectricPuzzle::onBtnClick(runtime::Event* e) {
    auto* btn = e ? dynamic_cast<runtime::DisplayObject*>(e->currentTarget) : nullptr;
    if (!btn || btn->name().size() < 2) return;
    // The number follows the first letter of the name: "b3" gives 3.
    int k = std::atoi(btn->name().c_str() + 1);
    FXSounds::doPlay("Robotic");
    switch (k) {
        case 1:
            toggle(1);
            // Index 1 is lamp 2: it is set to the opposite of lamp 4, whatever it was before.
            lamps[1]->setVisible(!lit(4));
            break;
        case 2: toggle(1); toggle(2); toggle(3); break;
        case 3: toggle(2); toggle(3); break;
        case 4: toggle(2); toggle(4); break;
        case 5: toggle(5); toggle(4); break;
        case 6: toggle(6); toggle(4); break;
        case 7: toggle(7); toggle(1); break;
        default: return;
    }
    for (int i = 0; i < COUNT; ++i) {
        onLights[i]->setVisible(lamps[i]->visible());
        offLights[i]->setVisible(!lamps[i]->visible());
    }
    if (!solved()) return;
    for (auto& b : buttons) offClick(b, &ElectricPuzzle::onBtnClick);
    FXSounds::doPlay("Sound2");
    runtime::Tween::delayedCall(0.8, [this] { if (main) main->puzzleReady(); }, this);
}

}  // namespace quorvel::rooms::room11
