/*
 * Runs the desk's coupled locks and its two papers. Each hole takes either part and shows its
 * lock, and only when both are filled do taps on the locks count. A tap turns the locks marked in
 * its row of turns; the angles are then worked out from start and step counts and compared with
 * goal. A match stops the taps and, half a second later, opens the drawer in the scene.
 */
#include "quorvel/rooms/room4/CloseupRoom4_2.h"

#include <cmath>
#include <string>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room4.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room4 {

using ui::Inventory;

CloseupRoom4_2::CloseupRoom4_2() {
    exposeBool("puzzleLocksInPlace", &puzzleLocksInPlace);
    for (auto* shown : {&paper1, &paper2, &hint, &puzzle_closeup, &hole1, &hole2}) (*shown)->setVisible(true);
    btn_tap1->setVisible(true);
    btn_tap2->setVisible(true);
    hint->setMouseEnabled(false);

    // lock 3 keeps the angle its art gives it, taken as whole quarter turns so
    // that the locks stay solvable
    const double start[LOCKS] = {180, 90, locks[2]->rotation(), 0};
    // startTurns_ and the dial must begin at the same angle, since angle() adds the dial's steps
    // to it. Art at 88 degrees gives lround(0.98), 1 turn, so 90.
    for (int k = 0; k < LOCKS; ++k) {
        startTurns_[k] = int(std::lround(start[k] / 90));
        dials_[k] = StepDial(locks[k].get(), 90, startTurns_[k] * 90.0);
        onClick(locks[k], &CloseupRoom4_2::onLockClick);
    }
    locks[0]->setVisible(false);
    locks[1]->setVisible(true);
    locks[2]->setVisible(false);
    locks[3]->setVisible(true);

    onClick(btn_tap1, &CloseupRoom4_2::onTap1Click);
    onClick(btn_tap2, &CloseupRoom4_2::onTap2Click);
    // the second paper lies under the first: it moves only once the first is gone
    onClick(paper1, &CloseupRoom4_2::onPaper1Click);
}

int CloseupRoom4_2::readBack(int quarterTurns) {
    // The second % 4 is for negative counts, as C++ keeps the sign: -1 gives 3, which reads -90,
    // and 2 gives 180.
    int q = ((quarterTurns % 4) + 4) % 4;
    return q == 3 ? -90 : q * 90;
}

int CloseupRoom4_2::angle(int k) const { return readBack(startTurns_[k - 1] + dials_[k - 1].steps()); }

bool CloseupRoom4_2::solved() const {
    for (int k = 1; k <= LOCKS; ++k)
        if (angle(k) != goal[k - 1]) return false;
    return true;
}

void CloseupRoom4_2::onTap1Click() { fillHole(btn_tap1, &CloseupRoom4_2::onTap1Click, *hole1, 1, *scene().locker1); }

void CloseupRoom4_2::onTap2Click() { fillHole(btn_tap2, &CloseupRoom4_2::onTap2Click, *hole2, 3, *scene().locker2); }

void CloseupRoom4_2::fillHole(Spot& btn, void (CloseupRoom4_2::*onBtn)(), runtime::DisplayObject& hole, int lock,
                              runtime::DisplayObject& locker) {
    std::string part;
    // Either part fits either hole; with neither selected the hole stays as it is.
    for (const char* type : {"ItemPart1Room4", "ItemPart2Room4"})
        if (Inventory::isSelected(type)) part = type;
    if (part.empty()) return;
    btn->setVisible(false);
    offClick(btn, onBtn);
    Inventory::removeType(part);
    locks[lock - 1]->setVisible(true);
    locker.setVisible(true);
    FXSounds::doPlay("TechnoMulti");
    hole.setVisible(false);
    // Locks 1 and 3 are the ones hidden at the start, so both showing means both holes are filled,
    // in whichever order.
    puzzleLocksInPlace = locks[0]->visible() && locks[2]->visible();
}

void CloseupRoom4_2::onLockClick(runtime::Event* e) {
    if (!puzzleLocksInPlace) return;
    int k = 0;
    while (k < LOCKS && e->currentTarget != locks[k].get()) ++k;
    if (k == LOCKS) return;
    FXSounds::doPlay("MetalRotate");
    // With lock 3 starting at 0, tapping lock 1 three times, 2 twice, 3 once and 4 three times
    // gives the goal: lock 1 goes to 180 + 6 * 90 = 720, which reads 0.
    for (int j = 0; j < LOCKS; ++j)
        if (turns[k][j]) dials_[j].turn();
    if (!solved()) return;
    FXSounds::doPlay("Unlock");
    for (auto& lock : locks) offClick(lock, &CloseupRoom4_2::onLockClick);
    runtime::Tween::delayedCall(0.5, [this] { openDrawer(); }, this);
}

void CloseupRoom4_2::openDrawer() {
    puzzle_closeup->setVisible(false);
    scene().open_drawer->setVisible(true);
}

void CloseupRoom4_2::onPaper1Click() {
    FXSounds::doPlay("Paper");
    paper1->setVisible(false);
    offClick(paper1, &CloseupRoom4_2::onPaper1Click);
    onClick(paper2, &CloseupRoom4_2::onPaper2Click);
}

void CloseupRoom4_2::onPaper2Click() {
    FXSounds::doPlay("Paper");
    paper2->setVisible(false);
    offClick(paper2, &CloseupRoom4_2::onPaper2Click);
}

}  // namespace quorvel::rooms::room4
