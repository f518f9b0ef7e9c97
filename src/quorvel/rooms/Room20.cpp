/*
 * Puts the lab in its opening state, gives typed access to its five closeups and lists the inner
 * views that the back button peels off one at a time. The puzzles' own logic lives in their
 * classes; the scene holds the clips and the flag they share.
 */
#include "quorvel/rooms/Room20.h"

#include "quorvel/rooms/room20/ChemicalPuzzle.h"
#include "quorvel/rooms/room20/CloseupRoom20_1.h"
#include "quorvel/rooms/room20/CloseupRoom20_2.h"
#include "quorvel/rooms/room20/CloseupRoom20_3.h"
#include "quorvel/rooms/room20/CloseupRoom20_4.h"
#include "quorvel/rooms/room20/CloseupRoom20_5.h"
#include "quorvel/rooms/room20/InjectorPuzzle.h"
#include "quorvel/rooms/room20/UnlockPuzzle.h"

namespace quorvel::rooms {

Room20::Room20() : Scene(5) {
    exposeBool("chemicalsConnected", &chemicalsConnected);
    init();
}

void Room20::startState() {
    for (auto* c : {sample_in.get(), tablet_hint.get(), bottles_hanging.get(), door_unlocked.get(),
                    machine_with_sample.get()})
        c->setVisible(false);
    for (auto& hose : hoses) hose->setVisible(false);
    // This must follow the loop that hides all ten hoses. It shows h(8), h(9) and h(10), which are
    // hoses[7] to hoses[9], and leaves the first seven hidden.
    for (int k = 8; k <= 10; ++k) h(k).setVisible(true);
}

std::vector<BackLayer> Room20::backLayers() {
    // The list is built anew on each back press, so the closeups it reads must exist by then.
    auto& c3 = closeup3();
    return {closeup1().unlockPzl, closeup2().tablet_puzzle, c3.hint_closeup, c3.injPzl, c3.chemPzl,
            closeup4().fridge_lock};
}

room20::CloseupRoom20_1& Room20::closeup1() const { return closeup<room20::CloseupRoom20_1>(1); }
room20::CloseupRoom20_2& Room20::closeup2() const { return closeup<room20::CloseupRoom20_2>(2); }
room20::CloseupRoom20_3& Room20::closeup3() const { return closeup<room20::CloseupRoom20_3>(3); }
room20::CloseupRoom20_4& Room20::closeup4() const { return closeup<room20::CloseupRoom20_4>(4); }
room20::CloseupRoom20_5& Room20::closeup5() const { return closeup<room20::CloseupRoom20_5>(5); }

}  // namespace quorvel::rooms
