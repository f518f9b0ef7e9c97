/*
 * Runs a placement puzzle whose state is placed_, coverage_ and transistorsLeft; the tiles and the
 * side stock only mirror it. A click on a cell puts a transistor there, raises the count of the
 * cells that reach() lists and tests for a win, while a click on a transistor takes it back and
 * lowers those counts. showCell draws one cell from the state, so the state has to change before
 * it is called. A win locks the board and, half a second later, reports through main and goes
 * back.
 */
#include "quorvel/rooms/room7/KorrinPuzzle.h"

#include <algorithm>
#include <cstdlib>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room7.h"
#include "quorvel/rooms/room7/CloseupRoom7_1.h"
#include "runtime/Library.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room7 {

namespace {
constexpr double STOCK_X = 831, STOCK_Y = 80, STOCK_STEP = 50;
constexpr double TILES_X = 333, TILES_Y = 41;
// the tiles lie under the walls and the cell buttons, red ones under green ones
constexpr int GREEN_AT = 3, RED_AT = 2;

bool walled(int a, int b) {
    for (auto [p, q] : KorrinPuzzle::bannedTransitions)
        if ((p == a && q == b) || (p == b && q == a)) return true;
    return false;
}
}  // namespace

KorrinPuzzle::KorrinPuzzle(CloseupRoom7_1* owner) : Overlay(owner) {
    for (auto& b : cells) {
        b->setVisible(true);
        onClick(b, &KorrinPuzzle::onCellClick);
    }
    auto& lib = runtime::Library::get();
    for (int k = 0; k < TRANSISTORS; ++k) {
        auto t = lib.create("transistor");
        t->setName("trasistorsOnTheSide" + std::to_string(k + 1));
        t->setPosition(STOCK_X, STOCK_Y + STOCK_STEP * k);
        t->setVisible(true);
        addChild(t);
        trasistorsOnTheSide[k] = t;
    }
    btn_restart->setVisible(true);
    onClick(btn_restart, &KorrinPuzzle::onRestartClick);
    bg->setVisible(true);
    // Green has to be cut first. Each tile goes in at a fixed index and pushes up what was there,
    // so the red ones at 2 lift the whole green stack above them; the other order would leave most
    // red tiles over the green.
    cutTiles(*green, bitmapsGreen, GREEN_AT);
    cutTiles(*red, bitmapsRed, RED_AT);
}

// The cover's picture of the whole grid, cut into one tile a cell.
void KorrinPuzzle::cutTiles(runtime::MovieClip& cover, std::array<std::shared_ptr<runtime::Bitmap>, CELLS>& tiles,
                            int at) {
    auto picture = cover.childAt(0);
    if (!picture) throw runtime::DisplayError(std::string(libraryName) + ": '" + cover.name() + "' has no picture");
    runtime::BitmapData whole(int(picture->width()), int(picture->height()));
    whole.draw(*picture);
    picture->setVisible(false);
    // Whole pixels only: a picture 305 wide gives tiles of 50, and its last 5 columns are not
    // used. A picture under 6 pixels either way would give a tile size of 0, hence the throw.
    int w = whole.width() / SIDE, h = whole.height() / SIDE;
    if (w < 1 || h < 1) throw runtime::DisplayError(std::string(libraryName) + ": '" + cover.name() + "' is too small");
    for (int r = 0; r < SIDE; ++r)
        for (int c = 0; c < SIDE; ++c) {
            auto data = std::make_shared<runtime::BitmapData>(w, h);
            data->copyPixels(whole, {double(c * w), double(r * h), double(w), double(h)}, {0, 0});
            auto tile = std::make_shared<runtime::Bitmap>(data);
            tile->setPosition(TILES_X + c * w, TILES_Y + r * h);
            tile->setVisible(false);
            addChildAt(tile, at);
            tiles[r * SIDE + c] = tile;
        }
}

// The onGrid flag keeps a row from running into the next: without it cell 6, the first of row 1,
// would count cell 5, the last of row 0, as its left neighbour.
std::vector<int> KorrinPuzzle::openNeighbours(int cell) {
    std::vector<int> out;
    int row = cell / SIDE, col = cell % SIDE;
    auto consider = [&](bool onGrid, int other) {
        if (onGrid && !walled(cell, other)) out.push_back(other);
    };
    consider(col > 0, cell - 1);
    consider(col < SIDE - 1, cell + 1);
    consider(row > 0, cell - SIDE);
    consider(row < SIDE - 1, cell + SIDE);
    return out;
}

// Walks two open steps and lists each cell once, so that a cell reached by two paths is counted
// once per transistor. From cell 0 the neighbours are 1 and 6; 1 adds 2, its way down to 7 being
// walled, and 6 adds 7, which gives 1, 2, 6, 7.
std::vector<int> KorrinPuzzle::reach(int t) {
    std::vector<int> out;
    auto add = [&](int c) {
        if (c != t && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    };
    for (int a : openNeighbours(t)) {
        add(a);
        for (int b : openNeighbours(a)) add(b);
    }
    return out;
}

// Cells under a transistor are exempt. The number of transistors used is not looked at, only the
// coverage of the other cells.
bool KorrinPuzzle::solved() const {
    for (int i = 0; i < CELLS; ++i)
        if (!holdsTransistor(i) && coverage_[i] != COVERED) return false;
    return true;
}

void KorrinPuzzle::showCell(int cell) {
    bitmapsGreen[cell]->setVisible(holdsTransistor(cell) || coverage_[cell] == COVERED);
    bitmapsRed[cell]->setVisible(!holdsTransistor(cell) && coverage_[cell] == DOUBLY_COVERED);
}

void KorrinPuzzle::onCellClick(runtime::Event* e) {
    auto* b = e ? dynamic_cast<runtime::DisplayObject*>(e->currentTarget) : nullptr;
    if (!b || b->name().size() < 2) return;
    // The cell index is the number in the button's name, counted from 0: "b12" is cell 12, row 2,
    // column 0.
    int i = std::atoi(b->name().c_str() + 1);
    if (i < 0 || i >= CELLS) return;
    // Only a cell that is still unpowered takes a transistor, so a powered one has to be freed
    // first.
    if (transistorsLeft == 0 || holdsTransistor(i) || coverage_[i] != EMPTY) return;

    FXSounds::doPlay("Buttons");
    auto t = runtime::Library::get().create("transistor");
    t->setName("transistor_b" + std::to_string(i));
    t->setPosition(int(b->x()), int(b->y()));
    addChild(t);
    onClick(t, &KorrinPuzzle::onTransistorClick);
    placed_[i] = t;
    showCell(i);
    // Counting down first makes transistorsLeft the index of the last visible stock piece: the
    // first placement goes from 7 to 6 and hides slot 6. Slots below transistorsLeft are the
    // visible ones.
    --transistorsLeft;
    trasistorsOnTheSide[transistorsLeft]->setVisible(false);

    for (int c : reach(i)) {
        if (holdsTransistor(c)) continue;
        // The count goes 0, 1, 2 and then stays at 2, the highest value the enum has.
        coverage_[c] = Coverage(std::min(coverage_[c] + 1, int(DOUBLY_COVERED)));
        showCell(c);
    }
    testSolved();
}

// A removal empties its own cell whatever else reaches it.
void KorrinPuzzle::onTransistorClick(runtime::Event* e) {
    // The restart button doubles as the sign that the puzzle is still on: testSolved hides it but
    // leaves the placed transistors their click handlers.
    if (!btn_restart->visible()) return;
    auto* t = e ? dynamic_cast<runtime::DisplayObject*>(e->currentTarget) : nullptr;
    auto at = std::find_if(placed_.begin(), placed_.end(), [t](auto& p) { return p && p.get() == t; });
    // With a full stock transistorsLeft would index one past the end of trasistorsOnTheSide below.
    if (!t || at == placed_.end() || transistorsLeft >= TRANSISTORS) return;
    int i = int(at - placed_.begin());
    // it is the object being tapped: it outlives this handler
    auto keep = placed_[i];

    FXSounds::doPlay("Buttons");
    trasistorsOnTheSide[transistorsLeft]->setVisible(true);
    ++transistorsLeft;
    removeChild(t);
    // The slot is cleared before showCell, which would otherwise still see a transistor here and
    // leave the green tile on.
    placed_[i].reset();
    coverage_[i] = EMPTY;
    showCell(i);

    for (int c : reach(i)) {
        // Skipping empty cells keeps the count from going below 0. A red cell at 2 drops to 1 and
        // turns green.
        if (holdsTransistor(c) || coverage_[c] == EMPTY) continue;
        coverage_[c] = Coverage(coverage_[c] - 1);
        showCell(c);
    }
}

void KorrinPuzzle::onRestartClick() {
    FXSounds::doPlay("Click");
    transistorsLeft = TRANSISTORS;
    for (auto& s : trasistorsOnTheSide) s->setVisible(true);
    for (auto& t : placed_)
        if (t) {
            removeChild(t.get());
            t.reset();
        }
    coverage_.fill(EMPTY);
    for (int i = 0; i < CELLS; ++i) {
        bitmapsGreen[i]->setVisible(false);
        bitmapsRed[i]->setVisible(false);
    }
}

// Called after a placement only. The handlers come off at once, so no click can change the board
// during the half second before the step back.
void KorrinPuzzle::testSolved() {
    if (!solved()) return;
    for (auto& b : cells) {
        b->setVisible(false);
        offClick(b, &KorrinPuzzle::onCellClick);
    }
    btn_restart->setVisible(false);
    offClick(btn_restart, &KorrinPuzzle::onRestartClick);
    FXSounds::doPlay("Sound2");
    runtime::Tween::delayedCall(0.5, [this] {
        if (main) main->displayPuzzleComplete();
        scene().goBack();
    }, this);
}

}  // namespace quorvel::rooms::room7
