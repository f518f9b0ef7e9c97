/*
 * Runs the two-ring colour lock, with the tints of the clips as its only state. A valve press
 * turns the valve, reads the rings, writes the moved colours back and then compares the rings.
 * Once they agree, puzzleActive goes false, so later presses return at once, and the owner is
 * told.
 */
#include "quorvel/rooms/room11/PowerPuzzle.h"

#include <cstdlib>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/room11/CloseupRoom11_1.h"

namespace quorvel::rooms::room11 {

using runtime::MouseEvent;

PowerPuzzle::PowerPuzzle(CloseupRoom11_1* owner) : Overlay(owner) {
    for (auto& valve : valves) {
        valve->setVisible(true);
        onPress(valve, &PowerPuzzle::onValveClick);
    }
    red->setVisible(true);
    // Read before any valve can change a tint, since resetColors() goes back to these.
    startColors = {innerColors(), outerColors()};
    exposeBool("puzzleActive", &puzzleActive);
    onEmptyPlaceBtnClick();
}

void PowerPuzzle::onEmptyPlaceBtnClick() { puzzleActive = true; }

PowerPuzzle::Ring PowerPuzzle::colors(const std::array<std::shared_ptr<runtime::MovieClip>, PIECES>& ring) {
    Ring r{};
    for (int i = 0; i < PIECES; ++i) r[i] = ring[i]->colorTransform().color();
    return r;
}

void PowerPuzzle::setColors(const Ring& in, const Ring& out) {
    for (int i = 0; i < PIECES; ++i) {
        inner[i]->setTint(in[i]);
        outer[i]->setTint(out[i]);
    }
}

void PowerPuzzle::onValveClick(runtime::Event* e) {
    if (!puzzleActive) return;
    auto* valve = e ? dynamic_cast<runtime::DisplayObject*>(e->currentTarget) : nullptr;
    if (!valve || valve->name().size() < 2) return;
    int k = std::atoi(valve->name().c_str() + 1);
    if (k < 1 || k > VALVES) return;

    auto& turn = turns_[k - 1];
    // A turn still running is ended first, so the next 45 degrees are added to a finished angle
    // and quick presses don't leave the valve askew.
    if (turn && turn->active()) turn->complete();
    turn = runtime::Tween::to(valve, 0.5, {{"rotation", valve->rotation() + 45}}, {.owner = this});

    switch (k) {
        case 1: rotateInner(1); break;
        case 2:
        case 6: rotateInner(-1); break;
        case 3: swapPieces(1); break;
        case 4: swapPieces(2); break;
        case 5: resetColors(); break;
    }
    FXSounds::doPlay("MetalRotate");
    checkComplete();
}

void PowerPuzzle::rotateInner(int dir) {
    Ring in = innerColors(), moved{};
    // Adding PIECES keeps the index from going negative: for dir -1, piece 0 takes (0 - 1 + 6) % 6
    // = 5; for dir 1, piece 5 takes 0.
    for (int i = 0; i < PIECES; ++i) moved[i] = in[(i + dir + PIECES) % PIECES];
    setColors(moved, outerColors());
}

void PowerPuzzle::swapPieces(int first) {
    Ring in = innerColors(), out = outerColors();
    // first counts from 1: 1 swaps indexes 0, 2 and 4, and 2 swaps 1, 3 and 5.
    for (int i = first - 1; i < PIECES; i += 2) std::swap(in[i], out[i]);
    setColors(in, out);
}

void PowerPuzzle::resetColors() { setColors(startColors[0], startColors[1]); }

bool PowerPuzzle::checkComplete() {
    if (innerColors() != outerColors()) return false;
    puzzleActive = false;
    FXSounds::doPlay("HeavySlide");
    if (main) main->unlockPuzzleComplete();
    return true;
}

}  // namespace quorvel::rooms::room11
