/*
 * Keeps the drawers in step across three places: this closeup, the overview in closeup 1 and the
 * scene. CloseupRoom10_4 calls puzzleComplete when its blocks are solved, and that swaps the
 * pictures and makes the two items collectable.
 */
#include "quorvel/rooms/room10/CloseupRoom10_3.h"

#include <utility>

#include "quorvel/rooms/Room10.h"
#include "quorvel/rooms/room10/CloseupRoom10_1.h"

namespace quorvel::rooms::room10 {

CloseupRoom10_3::CloseupRoom10_3() {
    puzzle2->setVisible(false);
    onClick(puzzleBtn, &CloseupRoom10_3::showBlocks);
}

void CloseupRoom10_3::showBlocks() { scene().switchToCloseup(3); }

void CloseupRoom10_3::puzzleComplete() {
    // Goes on for the first call alone, so the item listeners are connected once.
    if (std::exchange(open_, true)) return;
    auto& overview = scene().closeup<CloseupRoom10_1>(1);
    for (auto* c : {&puzzle1, &drawer1, &drawer2, &overview.puzzle1, &overview.drawer1, &overview.drawer2,
                    &scene().puzzle1, &scene().drawersClosed})
        (*c)->setVisible(false);
    puzzle2->setVisible(true);
    overview.puzzle2->setVisible(true);
    scene().puzzle2->setVisible(true);
    offClick(puzzleBtn, &CloseupRoom10_3::showBlocks);
    puzzleBtn->setVisible(false);
    // Connected after the drawers open, so neither item can be collected before that.
    onClick(dialItem, &CloseupRoom10_3::collectDial);
    onClick(talisman1, &CloseupRoom10_3::collectTalisman);
}

void CloseupRoom10_3::collectDial() {
    // The listener stays on, but another click finds the clip hidden and pickUp does nothing. The
    // overview's copy is hidden along with it.
    pickUp(*dialItem, "ItemSwitchRoom10", 215, 450, {scene().closeup<CloseupRoom10_1>(1).dialItem.get()});
}

void CloseupRoom10_3::collectTalisman() {
    pickUp(*talisman1, "ItemTalisman1Room10", 525, 520, {scene().closeup<CloseupRoom10_1>(1).talisman1.get()});
}

}  // namespace quorvel::rooms::room10
