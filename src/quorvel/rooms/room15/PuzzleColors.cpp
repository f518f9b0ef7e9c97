/*
 * Plays a flood-fill game in which grid holds the colour numbers and the bitmap shows them; paint
 * writes both, so they stay in step. onColor selects a colour, then pressAt turns a point into a
 * cell, spends a move and floods. A solved board goes through complete to the desk's
 * energyPuzzleComplete.
 */
#include "quorvel/rooms/room15/PuzzleColors.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/room15/CloseupRoom15_2.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room15 {

using runtime::Event;

PuzzleColors::PuzzleColors(CloseupRoom15_2* owner) : Overlay(owner) {
    exposeNumber("movesMade", &movesMade);
    exposeNumber("selIndx", &selIndx);

    moves_text->setText(std::to_string(maxMoves));
    for (auto& b : buttons) {
        b->setVisible(true);
        onPress(b, &PuzzleColors::onColor);
    }
    bg->setVisible(false);

    // Six columns and five rows of 90 give a bitmap of 540 by 450.
    cellsData = std::make_shared<runtime::BitmapData>(gridCol * squareSide, gridRow * squareSide, false,
                                                      colorArray[0]);
    cellsBitmap = std::make_shared<runtime::Bitmap>(cellsData);
    cellsBitmap->setName("cellsBitmap");
    cellsBitmap->setPosition(startX, startY);
    gridArea = std::make_shared<runtime::Sprite>();
    gridArea->setName("gridArea");
    gridArea->addChild(cellsBitmap);
    addChild(gridArea);
    drawGrid();
    onPress(gridArea, &PuzzleColors::onGrid);
}

void PuzzleColors::onColor(Event* e) {
    if (done_) return;
    for (int k = 1; k <= COLORS; ++k) {
        if (!e || e->currentTarget != buttons[k - 1].get()) continue;
        FXSounds::doPlay("ColorPuzzle");
        if (selIndx > 0) buttons[selIndx - 1]->setScale(1);
        selIndx = k;
        buttons[k - 1]->setScale(1.3);
    }
}

void PuzzleColors::onGrid() { pressAt(mouseX(), mouseY()); }

void PuzzleColors::pressAt(double x, double y) {
    // selIndx is -1 until a colour is picked, so earlier presses cost nothing.
    if (done_ || selIndx < 1) return;
    // With all moves spent, the next press only restores the start position; it isn't played as a
    // move.
    if (movesMade >= maxMoves) {
        reset();
        return;
    }
    // At x = 530, y = 250 this gives column 2, row 2. At x = 349 floor gives -1, which the range
    // test rejects, where truncation would give 0.
    double col = std::floor((x - startX) / squareSide), row = std::floor((y - startY) / squareSide);
    // a press on the grid's very edge can round to a cell beside it
    if (!(col >= 0 && col < gridCol && row >= 0 && row < gridRow)) return;
    FXSounds::doPlay("Buttons");
    int r = int(row), c = int(col), former = grid[r][c];
    // This saves a move and also protects flood: with equal colours, painted cells would go on
    // matching and its loop would never end.
    if (former == selIndx) return;
    ++movesMade;
    moves_text->setText(std::to_string(maxMoves - movesMade));
    flood(r, c, former, selIndx);
    if (solved()) complete();
}

// The 4-connected patch of colour `from` around the cell.
void PuzzleColors::flood(int row, int col, int from, int to) {
    std::vector<std::pair<int, int>> open{{row, col}};
    while (!open.empty()) {
        auto [r, c] = open.back();
        open.pop_back();
        // A cell can be stacked several times; once painted it no longer matches from, so the
        // later copies are dropped.
        if (r < 0 || r >= gridRow || c < 0 || c >= gridCol || grid[r][c] != from) continue;
        paint(r, c, to);
        open.insert(open.end(), {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}});
    }
}

void PuzzleColors::paint(int row, int col, int color) {
    grid[row][col] = color;
    cellsData->fillRect({double(col * squareSide), double(row * squareSide), double(squareSide), double(squareSide)},
                        colorArray[color - 1]);
}

void PuzzleColors::drawGrid() {
    for (int r = 0; r < gridRow; ++r)
        for (int c = 0; c < gridCol; ++c) paint(r, c, gridStart[r][c]);
}

bool PuzzleColors::solved() const {
    for (auto& row : grid)
        for (int v : row)
            if (v != SOLVED_COLOR) return false;
    return true;
}

void PuzzleColors::reset() {
    FXSounds::doPlay("Buttons");
    drawGrid();
    moves_text->setText(std::to_string(maxMoves));
    movesMade = 0;
    if (selIndx > 0) buttons[selIndx - 1]->setScale(1);
    // The selection is dropped too, so a colour has to be picked again before the next move.
    selIndx = -1;
}

// The puzzle takes no more presses in the pause before the desk takes over.
void PuzzleColors::complete() {
    done_ = true;
    runtime::Tween::delayedCall(0.3, [] { FXSounds::doPlay("Blip"); }, this);
    runtime::Tween::delayedCall(0.5, [this] { if (main) main->energyPuzzleComplete(); }, this);
}

}  // namespace quorvel::rooms::room15
