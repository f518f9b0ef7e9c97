/*
 * Takes the player through the bolted cover to the pump grid. Each bolt needs the screwdriver
 * selected, and the fourth uses it up and frees panel_cover, whose press loads START and hooks up
 * the buttons. The frames of the elec clips are the grid's state: a button reads them into a Grid,
 * turns a row or column and shows the result. The solved grid hides the water both in the scene
 * and in CloseupRoom12_3.
 */
#include "quorvel/rooms/room12/CloseupRoom12_4.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room12.h"
#include "quorvel/rooms/room12/CloseupRoom12_3.h"

namespace quorvel::rooms::room12 {

using runtime::Event;
using ui::Inventory;

CloseupRoom12_4::CloseupRoom12_4() {
    exposeNumber("counter", &counter);
    cover->setVisible(true);
    panel_puzzle->setVisible(false);
    status_empty->setVisible(false);

    onPress(pool_puzzle_btn, &CloseupRoom12_4::showPanel);
    // nothing covers the pipe: it can be taken at any time
    onPress(pipe, &CloseupRoom12_4::collectPipe);
}

void CloseupRoom12_4::collectPipe() {
    offPress(pipe, &CloseupRoom12_4::collectPipe);
    pickUp(*pipe, "Pipe");
}

// ---- the cover and its bolts

void CloseupRoom12_4::showPanel() {
    panel_puzzle->setVisible(true);
    for (auto& bolt : bolts) onPress(bolt, &CloseupRoom12_4::onBolt);
    FXSounds::doPlay("Click");
}

void CloseupRoom12_4::onBolt(Event* e) {
    if (!Inventory::isSelected("Screwdriver")) return;
    auto* bolt = dynamic_cast<runtime::DisplayObject*>(e->currentTarget);
    // A removed bolt keeps its handler until all four are out, so a hidden one must not be counted
    // again.
    if (!bolt || !bolt->visible()) return;
    bolt->setVisible(false);
    ++counter;
    FXSounds::doPlay("MetalRotate");
    if (counter < 4) return;
    Inventory::removeType("Screwdriver");
    FXSounds::doPlay("MetalRotate");
    cover->setVisible(false);
    scene().cover->setVisible(false);
    onPress(panel_cover, &CloseupRoom12_4::showPumpPanel);
    for (auto& b : bolts) offPress(b, &CloseupRoom12_4::onBolt);
}

// ---- the pump panel

void CloseupRoom12_4::showPumpPanel() {
    // Taken off first, since another run would put START back over the player's moves.
    offPress(panel_cover, &CloseupRoom12_4::showPumpPanel);
    FXSounds::doPlay("Click");
    panel_cover->setVisible(false);
    panel_puzzle->setVisible(true);
    for (auto& e : elec) e->setVisible(true);
    show(START);
    for (auto& b : btn) {
        b->setVisible(true);
        onPress(b, &CloseupRoom12_4::onPanelButton);
    }
}

CloseupRoom12_4::Grid CloseupRoom12_4::frames() const {
    Grid g{};
    for (int r = 1; r <= SIZE; ++r)
        for (int c = 1; c <= SIZE; ++c) g[r - 1][c - 1] = at(r, c).currentFrame();
    return g;
}

void CloseupRoom12_4::show(const Grid& g) {
    for (int r = 1; r <= SIZE; ++r)
        for (int c = 1; c <= SIZE; ++c) at(r, c).gotoAndStop(g[r - 1][c - 1]);
}

CloseupRoom12_4::Grid CloseupRoom12_4::turnRow(Grid g, int r) {
    auto& row = g[r - 1];
    int last = row[SIZE - 1];
    // Goes from the right so that each value is read before it is overwritten; the last one was
    // saved above. {1, 1, 2, 2} becomes {2, 1, 1, 2}.
    for (int c = SIZE - 1; c > 0; --c) row[c] = row[c - 1];
    row[0] = last;
    return g;
}

CloseupRoom12_4::Grid CloseupRoom12_4::turnColumn(Grid g, int c) {
    int top = g[0][c - 1];
    // Column 1 of START, 1, 2, 2, 2 from the top, becomes 2, 2, 2, 1.
    for (int r = 0; r < SIZE - 1; ++r) g[r][c - 1] = g[r + 1][c - 1];
    g[SIZE - 1][c - 1] = top;
    return g;
}

// Turns only move frames about, so a solvable START must hold eight 2s and eight 1s, as it does.
bool CloseupRoom12_4::drained(const Grid& g) {
    for (int r = 0; r < SIZE; ++r)
        for (int c = 0; c < SIZE; ++c)
            if (g[r][c] != (r < 2 ? 2 : 1)) return false;
    return true;
}

void CloseupRoom12_4::onPanelButton(Event* e) {
    int k = 0;
    while (k < 2 * SIZE && btn[k].get() != e->currentTarget) ++k;
    if (k == 2 * SIZE) return;
    // Indexes 0 to 3 are rows 1 to 4 and 4 to 7 are columns: k = 5 gives column 5 - 4 + 1 = 2.
    show(k < SIZE ? turnRow(frames(), k + 1) : turnColumn(frames(), k - SIZE + 1));
    FXSounds::doPlay("Buttons");
    if (drained(frames())) pumpSolved();
}

void CloseupRoom12_4::pumpSolved() {
    for (auto& b : btn) offPress(b, &CloseupRoom12_4::onPanelButton);
    FXSounds::doPlay("Freeze");
    scene().water->setVisible(false);
    status_empty->setVisible(true);
    status_full->setVisible(false);
    scene().closeup<CloseupRoom12_3>(3).water->setVisible(false);
}

}  // namespace quorvel::rooms::room12
