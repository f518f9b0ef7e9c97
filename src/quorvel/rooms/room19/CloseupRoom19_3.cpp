/*
 * Cycles the columns' frames on clicks and uncovers the disk puzzle when they all match. The
 * current frames are the puzzle's whole state: onColumnClick advances them and columnsSolved reads
 * them back.
 */
#include "quorvel/rooms/room19/CloseupRoom19_3.h"

#include <cstdlib>
#include <vector>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room19.h"
#include "quorvel/rooms/room19/DiskPuzzle.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room19 {

CloseupRoom19_3::CloseupRoom19_3() {
    diskPzl = addOverlay<DiskPuzzle>("diskPzl");
    for (auto& p : columns) onClick(p, &CloseupRoom19_3::onColumnClick);
}

void CloseupRoom19_3::advance(int k) {
    auto& p = *columns[k - 1];
    // Frames run from 1 to 4 and wrap: 3 % 4 + 1 is 4, and 4 % 4 + 1 is 1.
    p.gotoAndStop(p.currentFrame() % FRAMES + 1);
}

bool CloseupRoom19_3::columnsSolved() const {
    for (auto& p : columns)
        if (p->currentFrame() != FRAMES) return false;
    return true;
}

void CloseupRoom19_3::onColumnClick(runtime::Event* e) {
    auto* p = e ? dynamic_cast<runtime::DisplayObject*>(e->currentTarget) : nullptr;
    if (!p || p->name().size() < 2) return;
    // The number follows the first letter of the clip's name, so "p3" gives 3. A name without
    // digits there gives 0, which the range check below rejects.
    int k = std::atoi(p->name().c_str() + 1);
    // the columns that a click on each one advances
    static const std::vector<int> moves[COLUMNS] = {{1}, {2, 1, 3}, {3, 2, 4}, {4, 2}};
    if (k < 1 || k > COLUMNS) return;
    FXSounds::doPlay("Click");
    // A click on column 2 also moves columns 1 and 3, so frames 3, 3, 3, 4 become 4, 4, 4, 4 and
    // the cover is released.
    for (int m : moves[k - 1]) advance(m);
    if (!columnsSolved()) return;
    // Clicks end before the pause, so the solved columns cannot be moved and uncoverLock is
    // scheduled once.
    for (auto& c : columns) offClick(c, &CloseupRoom19_3::onColumnClick);
    runtime::Tween::delayedCall(0.5, [this] { uncoverLock(); }, this);
}

void CloseupRoom19_3::uncoverLock() {
    FXSounds::doPlay("MetalRotate");
    diskPzl->setVisible(true);
    scene().cover1->setVisible(false);
}

}  // namespace quorvel::rooms::room19
