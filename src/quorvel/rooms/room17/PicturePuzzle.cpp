/*
 * Scatters the pieces of a jigsaw, lets the player drag one at a time and fixes a piece dropped
 * near its home. A press picks curPiece and starts the hold, whose release decides whether the
 * piece snaps. The last fixed piece reveals the hint and hides the starting clips in the first
 * closeup.
 */
#include "quorvel/rooms/room17/PicturePuzzle.h"

#include <cmath>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room17.h"
#include "quorvel/rooms/room17/BedroomCloseup1.h"
#include "quorvel/rooms/room17/CloseupRoom17_1.h"
#include "runtime/Runtime.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room17 {

PicturePuzzle::PicturePuzzle(BedroomCloseup1* owner) : Overlay(owner) {
    exposeNumber("curPiece", &curPiece);
    exposeNumber("donePieces", &donePieces);
    hint->setVisible(false);
    // the game's one random source, so that a seeded run scatters the same way
    auto& random = runtime::Runtime::get().random();
    for (auto& piece : pieces) {
        // The home is read from where the piece stands now, so this must come before the scatter
        // below moves it.
        puzzlePos.push_back({piece->x(), piece->y()});
        piece->setMouseChildren(false);
        onPress(piece, &PicturePuzzle::onPieceDown);
        double x = 350 + 250 * random.next();
        double y = 40 + 280 * random.next();
        piece->setPosition(x, y);
    }
}

void PicturePuzzle::onPieceDown(runtime::Event* e) {
    if (!e) return;
    for (int k = 1; k <= PIECES; ++k) {
        auto& piece = pieces[k - 1];
        if (e->currentTarget != piece.get() || isFixed(k)) continue;
        curPiece = k;
        piece->bringToFront();
        hold_.begin([this] { pieceReleased(); }, piece.get(), dragBounds(piece->width(), piece->height()));
        return;
    }
}

void PicturePuzzle::pieceReleased() {
    if (curPiece < 1 || isFixed(curPiece)) return;
    auto& piece = *pieces[curPiece - 1];
    auto home = puzzlePos[curPiece - 1];
    // With SNAP at 40, a drop 24 across and 32 down from home is exactly 40 away and stays loose.
    if (std::hypot(piece.x() - home.x, piece.y() - home.y) >= SNAP) return;
    fixed_[curPiece - 1] = true;
    offPress(pieces[curPiece - 1], &PicturePuzzle::onPieceDown);
    piece.setPosition(home.x, home.y);
    setChildIndex(&piece, FIXED_INDEX);
    FXSounds::doPlay("Click");
    curPiece = -1;
    // Each piece counts once, since a fixed one loses its press and is skipped by isFixed.
    if (++donePieces == PIECES) runtime::Tween::delayedCall(0.5, [this] { complete(); }, this);
}

void PicturePuzzle::complete() {
    FXSounds::doPlay("Paper");
    hint->setVisible(true);
    auto& bedroom = scene().closeup<CloseupRoom17_1>(1);
    bedroom.bedroom1->start_state->setVisible(false);
    bedroom.jig_saw_start->setVisible(false);
}

}  // namespace quorvel::rooms::room17
