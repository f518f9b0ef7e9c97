/*
 * Leads through a chain of steps in which each gives access to the next. The right digits open the
 * bag, the bag holds the key, and the key opens the panel, whose pieces must change sides. The
 * pieces move only while electricityOn in CloseupRoom15_2 is false. Solving the panel sets
 * panelFound_ at once and elctricityPuzzleComplete half a second later.
 */
#include "quorvel/rooms/room15/CloseupRoom15_1.h"

#include <algorithm>
#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room15.h"
#include "quorvel/rooms/room15/CloseupRoom15_2.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room15 {

using runtime::Event;
using ui::Inventory;

CloseupRoom15_1::CloseupRoom15_1() {
    exposeBool("elctricityPuzzleComplete", &elctricityPuzzleComplete);
    exposeNumber("counter", &counter);

    for (auto* c : {couch_closeup.get(), bag_lock.get(), bag_open.get(), electricityPuzzle.get(), panel_open.get()})
        c->setVisible(false);
    exit_btn->setVisible(false);
    panel_btn->setVisible(true);
    for (int i = 0; i < WHEELS; ++i) {
        digits[i]->setText("0");
        wheels[i]->setVisible(true);
        onPress(wheels[i], &CloseupRoom15_1::onWheel);
    }
    for (auto& c : cells) {
        c->gotoAndStop(EMPTY);
        onPress(c, &CloseupRoom15_1::onCell);
    }
    resetPanel();

    onPress(couch_btn, &CloseupRoom15_1::showCouch);
    onPress(electricity_puzzle_btn, &CloseupRoom15_1::showElectricityPuzzle);
    onPress(panel_btn, &CloseupRoom15_1::openPanel);
    onPress(resetButton, &CloseupRoom15_1::resetPanel);
    // the dome and the object under it keep taps off it until the dome is lifted
    onPress(object_free, &CloseupRoom15_1::collectObject);
    onPress(exit_btn, &CloseupRoom15_1::onExit);
}

// ---- the couch and the bag

void CloseupRoom15_1::showCouch() {
    couch_closeup->setVisible(true);
    onPress(couch_flashlight, &CloseupRoom15_1::collectFlashlight);
    onPress(bag, &CloseupRoom15_1::showBagLock);
    FXSounds::doPlay("Click");
}

void CloseupRoom15_1::collectFlashlight() { pickUp(*couch_flashlight, "red_flashlight", {flashlight.get()}); }

void CloseupRoom15_1::showBagLock() {
    bag_lock->setVisible(true);
    FXSounds::doPlay("Click");
}

std::string CloseupRoom15_1::nextDigit(const std::string& digit) const {
    auto at = std::find(numsAvailable.begin(), numsAvailable.end(), digit);
    // a text that is no digit starts the wheel again at "0"
    if (at == numsAvailable.end()) return numsAvailable[0];
    // The remainder closes the circle: "9" is at index 9, and (9 + 1) % 10 leads back to "0".
    return numsAvailable[(at - numsAvailable.begin() + 1) % numsAvailable.size()];
}

void CloseupRoom15_1::onWheel(Event* e) {
    for (int i = 0; i < WHEELS; ++i)
        if (e && e->currentTarget == wheels[i].get()) {
            FXSounds::doPlay("UICLICK");
            digits[i]->setText(nextDigit(digits[i]->text()));
        }
    for (int i = 0; i < WHEELS; ++i)
        if (digits[i]->text() != CODE[i]) return;
    // With the presses off, the code cannot be turned away during the pause, and openBag is
    // scheduled only once.
    for (auto& w : wheels) offPress(w, &CloseupRoom15_1::onWheel);
    runtime::Tween::delayedCall(0.5, [this] { openBag(); }, this);
}

void CloseupRoom15_1::openBag() {
    FXSounds::doPlay("Film");
    bag_lock->setVisible(false);
    // The key takes presses only from here on, so it cannot be collected before the bag is open.
    onPress(key, &CloseupRoom15_1::collectKey);
    bag->setVisible(false);
    bag_open->setVisible(true);
}

void CloseupRoom15_1::collectKey() {
    // The test comes before the removals, so a press on a hidden key leaves the inventory alone.
    if (!key->visible()) return;
    // the flashlights have done their work, also one never used
    Inventory::removeType("purple_flashlight");
    Inventory::removeType("red_flashlight");
    pickUp(*key, "key");
}

// ---- the electricity panel

void CloseupRoom15_1::showElectricityPuzzle() {
    electricityPuzzle->setVisible(true);
    FXSounds::doPlay("Click");
}

void CloseupRoom15_1::openPanel() {
    // The key has to be selected, and it is used up below; the button goes with it, so the panel
    // is opened once.
    if (!Inventory::isSelected("key")) return;
    panel_closed->setVisible(false);
    offPress(panel_btn, &CloseupRoom15_1::openPanel);
    panel_btn->setVisible(false);
    panel_open->setVisible(true);
    FXSounds::doPlay("SafeOpen");
    Inventory::removeType("key");
}

// The reset plays no sound at construction, and works with the power on or off.
void CloseupRoom15_1::resetPanel() {
    if (panelFound_) return;
    // Cells 1 to 3 get pieces that move right, cell 4 is the gap, and cells 5 to 7 get pieces that
    // move left.
    for (int p = 1; p <= CELLS; ++p) cells[p - 1]->gotoAndStop(p < 4 ? RIGHT_MOVER : p == 4 ? EMPTY : LEFT_MOVER);
    if (counter != 0) FXSounds::doPlay("ToggleColorBlocks");
    ++counter;
}

int CloseupRoom15_1::landing(int p) const {
    int dir = frame(p) == RIGHT_MOVER ? 1 : frame(p) == LEFT_MOVER ? -1 : 0;
    // The frame of a piece is also its direction, and no piece can go back. A bad order of moves
    // can therefore block the board, and resetPanel is the way out. The empty cell has no
    // direction and gives 0.
    if (dir == 0) return 0;
    // one step into the gap, or a jump over the piece beside it, of either kind
    for (int to = p + dir; to != p + 3 * dir; to += dir) {
        // The range is tested before frame reads the cell, which would otherwise index outside the
        // array. At the start, cell 3 steps to 4 and cell 2 jumps over 3 to 4, but cell 1 finds 2
        // and 3 taken and gets 0.
        if (to < 1 || to > CELLS) return 0;
        if (frame(to) == EMPTY) return to;
    }
    return 0;
}

void CloseupRoom15_1::onCell(Event* e) {
    auto at = std::find_if(cells.begin(), cells.end(), [e](auto& c) { return e && e->currentTarget == c.get(); });
    if (at == cells.end()) return;
    int p = int(at - cells.begin()) + 1;
    // With the power on, a press only plays the refusal sound and the pieces stay as they are.
    if (scene().closeup<CloseupRoom15_2>(2).electricityOn) {
        FXSounds::doPlay("ToyCarNoMove");
        return;
    }
    if (int to = landing(p)) {
        // The piece is copied before its old cell is emptied; in the other order frame(p) would
        // already be EMPTY and the piece would be lost.
        cells[to - 1]->gotoAndStop(frame(p));
        cells[p - 1]->gotoAndStop(EMPTY);
        FXSounds::doPlay("ToggleColorBlocks");
    }
    if (panelSolved()) panelComplete();
}

bool CloseupRoom15_1::panelSolved() const {
    // The goal is the starting layout mirrored, with the gap back in cell 4. Pieces of one kind
    // are interchangeable, so only the kinds are compared.
    for (int p = 1; p <= CELLS; ++p)
        if (frame(p) != (p < 4 ? LEFT_MOVER : p == 4 ? EMPTY : RIGHT_MOVER)) return false;
    return true;
}

// The reset stops with the cells: a reset in the pause would undo the
// solution that the pause goes on to count.
void CloseupRoom15_1::panelComplete() {
    // The flag is set before the pause, so resetPanel already refuses to run and a second call
    // cannot schedule the ending again.
    if (std::exchange(panelFound_, true)) return;
    for (auto& c : cells) offPress(c, &CloseupRoom15_1::onCell);
    offPress(resetButton, &CloseupRoom15_1::resetPanel);
    runtime::Tween::delayedCall(
        0.5,
        [this] {
            panel_open->setVisible(true);
            // Set only after the pause, so code that needs the solved state at once must use
            // panelSolved instead.
            elctricityPuzzleComplete = true;
            electricity_puzzle_btn->setVisible(false);
            FXSounds::doPlay("Sound2");
        },
        this);
}

// ---- the object and the exit

void CloseupRoom15_1::collectObject() { pickUp(*object_free, "object_locked", {scene().object_free.get()}); }

void CloseupRoom15_1::onExit() { scene().exitRoom(); }

}  // namespace quorvel::rooms::room15
