/*
 * PathBoard holds the rules and this closeup shows them: a press is matched to its cell, tapped
 * into the board, and the frames are copied back to the clips. The win and dead-end tests follow
 * 0.8 s later. A win takes the cover block away and arms the lens.
 */
#include "quorvel/rooms/room13/CloseupRoom13_5.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room13.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room13 {

CloseupRoom13_5::CloseupRoom13_5() {
    show();
    for (auto& cell : symbolMap) onPress(cell, &CloseupRoom13_5::onCellPress);
}

void CloseupRoom13_5::show() {
    for (int i = 0; i < PathBoard::CELLS; ++i) symbolMap[i]->gotoAndStop(board_.frame(i));
}

void CloseupRoom13_5::onCellPress(runtime::Event* e) {
    for (int i = 0; i < PathBoard::CELLS; ++i) {
        if (!e || e->currentTarget != symbolMap[i].get()) continue;
        // A full board has no arrows left, so tap refuses presses even before solvedTest has
        // marked it solved.
        if (board_.solved() || !board_.tap(i)) return;
        FXSounds::doPlay("flashlight");
        show();
        // never cancelled: a later step does not stop them, so they may act
        // on the board that step left
        runtime::Tween::delayedCall(0.8, [this] { runTests(); }, this);
        return;
    }
}

void CloseupRoom13_5::runTests() {
    if (board_.solvedTest()) solved();
    if (board_.deadEndTest()) {
        show();
        FXSounds::doPlay("ArrowHit");
    }
}

void CloseupRoom13_5::solved() {
    FXSounds::doPlay("Woodstump");
    for (auto& cell : symbolMap) offPress(cell, &CloseupRoom13_5::onCellPress);
    cover_block->setVisible(false);
    scene().square_complete->setVisible(true);
    scene().lense->setVisible(true);
    onPress(lense, &CloseupRoom13_5::takeLens);
}

void CloseupRoom13_5::takeLens() {
    // Dropped first, so a second press cannot collect the lens again.
    offPress(lense, &CloseupRoom13_5::takeLens);
    pickUp(*lense, "Room13Lense", {scene().lense.get()});
}

}  // namespace quorvel::rooms::room13
