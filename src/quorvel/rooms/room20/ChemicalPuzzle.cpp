/*
 * Moves hoses between ten sockets until sockets 3 to 7 are all filled. What a press does depends
 * on the selected item: the spare hoses are plugged in, the magnifier shows a mark, and otherwise
 * a hose is lifted, put down or moved. Frame 2 of a hose clip means lifted, and lastSocket tells
 * which socket it was lifted from. The bottles are a separate step that the solved test ignores.
 */
#include "quorvel/rooms/room20/ChemicalPuzzle.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room20.h"
#include "quorvel/rooms/room20/CloseupRoom20_3.h"
#include "quorvel/ui/Inventory.h"

namespace quorvel::rooms::room20 {

using runtime::Event;
using runtime::MouseEvent;
using runtime::MovieClip;
using ui::Inventory;

ChemicalPuzzle::ChemicalPuzzle(CloseupRoom20_3* owner) : Overlay(owner) {
    exposeNumber("counter", &counter);
    exposeBool("solved", &solved);
    for (int k = 1; k <= 10; ++k) {
        h[k - 1]->gotoAndStop(1);
        // Three hoses start in sockets 8 to 10. With the two added later they make exactly the
        // five the solution needs.
        h[k - 1]->setVisible(k >= 8);
        m[k - 1]->setVisible(false);
        onPress(bb[k - 1], &ChemicalPuzzle::onSocket);
    }
    bottle1->setVisible(false);
    bottle2->setVisible(false);
    onPress(bottles_btn, &ChemicalPuzzle::onBottles);
    addEventListener(Event::ENTER_FRAME, this, &ChemicalPuzzle::onFrame);
}

int ChemicalPuzzle::lastIndex() const {
    for (int k = 1; k <= 10; ++k)
        if (bb[k - 1]->name() == lastSocket) return k;
    return 0;
}

// A hose is drawn in three places, this puzzle, the close-up and the room, and all three must
// change together.
void ChemicalPuzzle::showHose(int k, bool shown) {
    h[k - 1]->setVisible(shown);
    main->h(k).setVisible(shown);
    scene().h(k).setVisible(shown);
}

void ChemicalPuzzle::hideMarks() {
    for (auto& mark : m) mark->setVisible(false);
}

void ChemicalPuzzle::onFrame(Event*) {
    if (!Inventory::isSelected("Room20magnifier")) hideMarks();
}

void ChemicalPuzzle::onSocket(Event* e) {
    if (solved) return;
    for (int k = 1; k <= 10; ++k)
        if (e->currentTarget == bb[k - 1].get()) return pressSocket(k);
}

void ChemicalPuzzle::pressSocket(int k) {
    std::string selected = Inventory::getSelectedType();
    if (selected == "Room20h3") {
        FXSounds::doPlay("Insert");
        Inventory::removeType("Room20h3");
        // Fills the lowest free sockets, at most two in all. This can't complete the solution,
        // since sockets 1 and 2 are filled before any of 3 to 7, so no test follows.
        for (int s = 1; s <= 10 && counter < 2; ++s)
            if (!holdsHose(s)) {
                showHose(s, true);
                ++counter;
            }
        return;
    }
    hideMarks();
    if (selected == "Room20magnifier") {
        FXSounds::doPlay("Film");
        m[k - 1]->setVisible(true);
        // Returning before lastSocket changes leaves a lifted hose lifted while the player looks
        // at marks.
        return;
    }
    int last = lastIndex();
    // A move needs a lifted hose and an empty target. With 8 lifted, a press on 3 hides hose 8 and
    // shows hose 3, lowered, so it must be lifted again before its next move.
    if (last && last != k && !holdsHose(k) && h[last - 1]->currentFrame() == 2) {
        FXSounds::doPlay("Click");
        h[last - 1]->gotoAndStop(1);
        showHose(last, false);
        h[k - 1]->gotoAndStop(1);
        showHose(k, true);
        lastSocket = bb[k - 1]->name();
        solvedTest();
        return;
    }
    lastSocket = bb[k - 1]->name();
    if (!holdsHose(k)) return;
    FXSounds::doPlay("Click");
    if (h[k - 1]->currentFrame() == 2) {
        h[k - 1]->gotoAndStop(1);
        return;
    }
    // Lowering all hoses first keeps at most one lifted.
    for (auto& hose : h) hose->gotoAndStop(1);
    h[k - 1]->gotoAndStop(2);
}

void ChemicalPuzzle::solvedTest() {
    for (int k = 3; k <= 7; ++k)
        if (!holdsHose(k)) return;
    solved = true;
    FXSounds::doPlay("Water");
    scene().chemicalsConnected = true;
    Inventory::removeType("Room20magnifier");
    // The marks were already hidden by the press that led here, so the frame check has nothing
    // left to do.
    removeEventListener(Event::ENTER_FRAME, this, &ChemicalPuzzle::onFrame);
}

void ChemicalPuzzle::onBottles(Event*) {
    if (!Inventory::isSelected("Room20bottles")) return;
    FXSounds::doPlay("Insert");
    bottles_btn->setVisible(false);
    bottle1->setVisible(true);
    bottle2->setVisible(true);
    main->bottle1->setVisible(true);
    main->bottle2->setVisible(true);
    scene().bottles_hanging->setVisible(true);
    Inventory::removeType("Room20bottles");
}

}  // namespace quorvel::rooms::room20
