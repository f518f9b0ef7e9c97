/*
 * One handler serves the four buttons by reading the closeup number from the button's name;
 * openSecretDoor is called from CloseupRoom10_2 when the lever is pulled.
 */
#include "quorvel/rooms/room10/CloseupRoom10_1.h"

#include <cstdlib>

#include "quorvel/rooms/Room10.h"

namespace quorvel::rooms::room10 {

CloseupRoom10_1::CloseupRoom10_1() {
    dial1->setVisible(false);
    dial2->setVisible(false);
    puzzle2->setVisible(false);
    for (auto* b : {&btn3, &btn5, &btn6, &btn7}) onClick(*b, &CloseupRoom10_1::onBtnClick);
}

void CloseupRoom10_1::onBtnClick(runtime::Event* e) {
    auto* btn = e ? dynamic_cast<runtime::DisplayObject*>(e->currentTarget) : nullptr;
    if (!btn || btn->name().size() < 4) return;
    // "btn5" gives 5, passed on as index 4; a name without a number gives 0 and is ignored.
    int k = std::atoi(btn->name().c_str() + 3);
    if (k >= 1) scene().switchToCloseup(k - 1);
}

void CloseupRoom10_1::openSecretDoor() {
    secretDoor->setVisible(false);
    scene().bookshelf->setVisible(false);
}

}  // namespace quorvel::rooms::room10
