/*
 * Runs a sliding-tray puzzle by dragging, with its logical state kept apart from the clips. A
 * press picks what is dragged, stage moves shift it within limits, and a release either commits
 * the move or puts the piece back. gridItems and sliderItems say which piece fills each cell, with
 * 0 for empty, while itemPositions gives the reverse, so the three must change together. Tray cell
 * j lies under row cell j + sliderPosition, and every transfer rests on that sum. Each piece
 * release ends in checkSolved.
 */
#include "quorvel/rooms/room19/ChestPuzzle.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/room19/CloseupRoom19_2.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"

namespace quorvel::rooms::room19 {

using runtime::Event;
using runtime::MouseEvent;
using ui::Inventory;

ChestPuzzle::ChestPuzzle(CloseupRoom19_2* owner) : Overlay(owner) {
    items[0]->setVisible(false);
    onPress(puzzle_btn, &ChestPuzzle::placeWheel);
}

void ChestPuzzle::placeWheel() {
    // The wheel must be the selected item, and started_ keeps the listeners from being added
    // twice.
    if (started_ || !Inventory::isSelected("room19Wheel")) return;
    FXSounds::doPlay("Film");
    items[0]->setVisible(true);
    puzzle_btn->setVisible(false);
    offPress(puzzle_btn, &ChestPuzzle::placeWheel);
    if (main) main->puzzle_lock1->setVisible(false);
    startPuzzle();
    Inventory::removeType("room19Wheel");
}

// From here to the solving the stage is listened to, whether the puzzle is shown or not.
void ChestPuzzle::startPuzzle() {
    started_ = true;
    onPress(slider, &ChestPuzzle::onSliderPress);
    for (auto& it : items) onPress(it, &ChestPuzzle::onItemPress);
    // Moves and releases are taken from the stage because the pointer may run off the dragged
    // clip, whose own travel is limited. The ids are kept for stopListening.
    auto& stage = runtime::Runtime::get().stage();
    moveId_ = stage.addEventListener(MouseEvent::MOUSE_MOVE, [this](Event*) { onStageMove(); }, this);
    upId_ = stage.addEventListener(MouseEvent::MOUSE_UP, [this](Event*) { onStageRelease(); }, this);
    // a pointer that leaves the screen lets go as a release does
    leaveId_ = stage.addEventListener(Event::MOUSE_LEAVE, [this](Event*) { onStageRelease(); }, this);
}

void ChestPuzzle::stopListening() {
    offPress(slider, &ChestPuzzle::onSliderPress);
    for (auto& it : items) offPress(it, &ChestPuzzle::onItemPress);
    if (auto* rt = runtime::Runtime::instance()) {
        auto& stage = rt->stage();
        stage.removeEventListener(MouseEvent::MOUSE_MOVE, moveId_);
        stage.removeEventListener(MouseEvent::MOUSE_UP, upId_);
        stage.removeEventListener(Event::MOUSE_LEAVE, leaveId_);
    }
    moveId_ = upId_ = leaveId_ = 0;
}

void ChestPuzzle::onItemPress(Event* e) {
    // a piece in the tray never drags the tray
    if (e) e->stopPropagation();
    // One drag at a time: the tray cannot slide while a piece is held, so the cell chosen below
    // stays aligned until the release.
    if (solved_ || dragging || draggingItem || !e) return;
    int n = 0;
    for (int i = 0; i < PIECES; ++i)
        if (e->currentTarget == items[i].get()) n = i + 1;
    if (!n) return;
    const Place at = itemPositions[n - 1];
    int to;
    if (at.layer == 0) {
        // With the tray at offset 1, the wheel in row cell 1 goes to tray cell 0. Piece 3 in row
        // cell 4 gives 3, outside the tray, and cannot be lifted until the offset is 2.
        to = at.cell - sliderPosition;
        if (to < 0 || to >= TRAY || sliderItems[to]) return;
    } else {
        to = at.cell + sliderPosition;
        if (to < 0 || to >= ROW || gridItems[to]) return;
    }
    draggingItem = true;
    draggedItemId = n;
    draggedItem = items[n - 1].get();
    targetCell_ = to;
    refY = mouseY();
}

void ChestPuzzle::onSliderPress() {
    if (solved_ || dragging || draggingItem) return;
    // A glide still running would go on setting the tray's x against the drag.
    if (glide_) glide_->kill();
    dragging = true;
    refX = mouseX();
}

void ChestPuzzle::onStageMove() {
    if (dragging) {
        double x = mouseX();
        // Moves by the pointer's change since the last event, so the tray does not jump to the
        // pointer when grabbed. Its x stays between 255 and 555, offsets 0 to 2.
        slider->setX(std::clamp(slider->x() + x - refX, startX, rightLimit));
        refX = x;
    }
    if (draggingItem && draggedItem) {
        double y = mouseY();
        // The limits depend on the piece's parent: a row piece moves between 95 and 252 in this
        // overlay's space, a tray piece between -160 and -3 in the tray's.
        bool inRow = itemPositions[draggedItemId - 1].layer == 0;
        double top = inRow ? startY : trayHighest, bottom = inRow ? rowLowest : trayPieceY;
        draggedItem->setY(std::clamp(draggedItem->y() + y - refY, top, bottom));
        refY = y;
    }
}

void ChestPuzzle::onStageRelease() {
    if (dragging) releaseSlider();
    if (draggingItem) releaseItem();
    dragging = draggingItem = false;
}

// Settles the tray on a whole offset: x = 330 gives 0.5 + 0.5 and so offset 1, while x = 329 falls
// back to 0.
void ChestPuzzle::releaseSlider() {
    dragging = false;
    // halves round up: halfway between two offsets goes to the right one
    int at = int(std::floor((slider->x() - startX) / blockWidth + 0.5));
    // The offset changes at once though the clip takes 0.4 s to arrive, so a piece pressed during
    // the glide is matched against the final position.
    sliderPosition = std::clamp(at, 0, TRAY - 1);
    glide_ = runtime::Tween::to(slider.get(), 0.4, {{"x", startX + blockWidth * sliderPosition}},
                                {.ease = runtime::ease::quintOut, .owner = this});
}

void ChestPuzzle::releaseItem() {
    draggingItem = false;
    // The drag fields are cleared as they are read, so that no return below leaves a stale piece
    // behind.
    int n = std::exchange(draggedItemId, 0);
    auto* piece = std::exchange(draggedItem, nullptr);
    int to = std::exchange(targetCell_, -1);
    if (n < 1 || n > PIECES || !piece) return;
    FXSounds::doPlay("Woodstump");
    const Place at = itemPositions[n - 1];
    // the cell checked at the press, checked again: it may have been taken meanwhile
    if (at.layer == 0) {
        // A row piece has to be pulled from 95 down to at least 175 to change over, a tray piece
        // from -3 up to -80 or beyond. A shorter pull returns it to its old cell.
        if (piece->y() >= 175 && to >= 0 && to < TRAY && !sliderItems[to]) placeInTray(n, to);
        else piece->setPosition(startX + blockWidth * at.cell, startY);
    } else {
        if (piece->y() <= -80 && to >= 0 && to < ROW && !gridItems[to]) placeInRow(n, to);
        else piece->setPosition(blockWidth * at.cell, trayPieceY);
    }
    checkSolved();
}

void ChestPuzzle::placeInTray(int n, int j) {
    auto& piece = items[n - 1];
    slider->addChild(piece);
    piece->setPosition(blockWidth * j, trayPieceY);
    // The old cell is read from itemPositions, so it must be emptied before that entry is
    // overwritten. The wheel going from row cell 1 to tray cell 0 clears gridItems[1], sets
    // sliderItems[0] to 1 and stores {0, 1}.
    gridItems[itemPositions[n - 1].cell] = 0;
    sliderItems[j] = n;
    itemPositions[n - 1] = {j, 1};
}

// The reverse of placeInTray: the piece becomes a child of the overlay again, so its x counts from
// startX and not from the tray's edge.
void ChestPuzzle::placeInRow(int n, int k) {
    auto& piece = items[n - 1];
    addChild(piece);
    piece->setPosition(startX + blockWidth * k, startY);
    sliderItems[itemPositions[n - 1].cell] = 0;
    gridItems[k] = n;
    itemPositions[n - 1] = {k, 0};
}

void ChestPuzzle::checkSolved() {
    // Order counts, from left to right. Piece 3 starts in row cell 4, which meets the tray only at
    // its cell 2, so it has to go back up to another row cell before it can take the middle.
    if (solved_ || sliderItems != std::array<int, TRAY>{2, 3, 1}) return;
    solved_ = true;
    stopListening();
    if (main) main->puzzleComplete();
}

}  // namespace quorvel::rooms::room19
