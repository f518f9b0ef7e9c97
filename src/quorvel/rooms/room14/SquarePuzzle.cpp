/*
 * Plays the game of lights on a 5 by 5 grid where frame 1 is dark and frame 2 is lit. A press
 * flips the cells given by flipsOf and then tests the grid; once it is uniform, input stops and
 * the owning closeup is told after a short pause.
 */
#include "quorvel/rooms/room14/SquarePuzzle.h"

#include <cstdlib>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/room14/CloseupRoom14_2.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room14 {

SquarePuzzle::SquarePuzzle(CloseupRoom14_2* owner) : Overlay(owner) {
    for (auto& c : cells) onPress(c, &SquarePuzzle::onCubeClick);
    startPattern();
    onPress(btn_reset, &SquarePuzzle::onReset);
}

void SquarePuzzle::startPattern() {
    // Every cell goes dark first, so a reset also clears lights outside the starting ring.
    for (auto& c : cells) c->gotoAndStop(1);
    for (int n : START_LIT) cells[n - 1]->gotoAndStop(2);
}

std::vector<int> SquarePuzzle::flipsOf(int n) {
    std::vector<int> v{n};
    if (n > SIDE) v.push_back(n - SIDE);
    if (n <= CELLS - SIDE) v.push_back(n + SIDE);
    // The remainder tests stop a flip from wrapping into another row: cell 5 flips 5, 10 and 4,
    // but not 6, which starts the next row.
    if (n % SIDE != 1) v.push_back(n - 1);
    if (n % SIDE != 0) v.push_back(n + 1);
    return v;
}

void SquarePuzzle::flip(int n) {
    auto& c = *cells[n - 1];
    c.gotoAndStop(c.currentFrame() == 1 ? 2 : 1);
}

void SquarePuzzle::onCubeClick(runtime::Event* e) {
    auto* cell = e ? dynamic_cast<runtime::DisplayObject*>(e->currentTarget) : nullptr;
    if (solved_ || !cell || cell->name().size() < 2) return;
    int n = std::atoi(cell->name().c_str() + 1);
    if (n < 1 || n > CELLS) return;
    FXSounds::doPlay("flashlight");
    for (int k : flipsOf(n)) flip(k);
    if (!CheckPuzzleComplete()) return;
    solved_ = true;
    for (auto& c : cells) offPress(c, &SquarePuzzle::onCubeClick);
    runtime::Tween::delayedCall(0.8, [this] { main->CubePuzzleComplete(); }, this);
}

bool SquarePuzzle::CheckPuzzleComplete() const {
    // Comparing with cell 1 accepts all dark as well as all lit.
    for (int n = 2; n <= CELLS; ++n)
        if (frameOf(n) != frameOf(1)) return false;
    return true;
}

void SquarePuzzle::onReset() {
    FXSounds::doPlay("flashlight");
    startPattern();
}

}  // namespace quorvel::rooms::room14
