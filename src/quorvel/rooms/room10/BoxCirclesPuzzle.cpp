/*
 * Turns one dial per button press and checks all three after it. Once they stand at 0 the buttons
 * are disconnected, and closeup 6 is told a second later.
 */
#include "quorvel/rooms/room10/BoxCirclesPuzzle.h"

#include <cstdlib>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room10.h"
#include "quorvel/rooms/room10/CloseupRoom10_6.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room10 {

BoxCirclesPuzzle::BoxCirclesPuzzle() {
    (void)LibraryClass<BoxCirclesPuzzle>::registered;
    runtime::MovieClip* clips[] = {c2.get(), c3.get(), c4.get()};
    for (int i = 0; i < 3; ++i) {
        dials_[i] = StepDial(clips[i], rules[i].step, rules[i].start);
        clips[i]->setVisible(true);
    }
    for (auto* b : {&b2, &b3, &b4}) onPress(*b, &BoxCirclesPuzzle::onButtonPress);
}

bool BoxCirclesPuzzle::solved() const {
    // The exact comparison relies on the whole numbers in rules, where each start is a multiple of
    // its step: 80 = 2 x 40, 120 = 4 x 30, 20 = 1 x 20.
    for (auto& d : dials_)
        if (d.angle() != 0) return false;
    return true;
}

void BoxCirclesPuzzle::onButtonPress(runtime::Event* e) {
    auto* btn = e ? dynamic_cast<runtime::DisplayObject*>(e->currentTarget) : nullptr;
    if (!btn || btn->name().size() < 2) return;
    // "b3" gives 3 and turns dials_[1], which is c3; a name without a number gives 0 and is
    // dropped below.
    int k = std::atoi(btn->name().c_str() + 1);
    if (k < 2 || k > 4) return;
    FXSounds::doPlay("Click");
    dials_[k - 2].turn();
    if (!solved()) return;
    // Disconnected before the delay, so a press during that second can't turn a dial away again.
    for (auto* b : {&b2, &b3, &b4}) offPress(*b, &BoxCirclesPuzzle::onButtonPress);
    FXSounds::doPlay("Insert");
    runtime::Tween::delayedCall(1, [] { scene().closeup<CloseupRoom10_6>(6).puzzleComplete(); }, this);
}

}  // namespace quorvel::rooms::room10
