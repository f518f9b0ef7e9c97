/*
 * Runs the injector, where dials shift colour bands until all five sit in their windows. The band
 * clips' x positions are the puzzle's state: each dial move reads them, applies moveBands and
 * writes them back. The bottle button first inserts the sample bottle and, after solving, removes
 * it as the red sample. It also updates the bench and the room view.
 */
#include "quorvel/rooms/room20/InjectorPuzzle.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room20.h"
#include "quorvel/rooms/room20/CloseupRoom20_3.h"
#include "quorvel/rooms/PointerDial.h"
#include "quorvel/ui/Inventory.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room20 {

using runtime::Event;
using runtime::MouseEvent;
using runtime::MovieClip;
using ui::Inventory;

InjectorPuzzle::InjectorPuzzle(CloseupRoom20_3* owner) : Overlay(owner) {
    exposeBool("bottleIn", &bottleIn);
    exposeBool("solved", &solved);
    for (auto& dial : b) onPress(dial, &InjectorPuzzle::onDialDown);
    bottle->setVisible(false);
    liquid->setAlpha(0.01);
    shadow->setVisible(false);
    onPress(bottle_btn, &InjectorPuzzle::onBottle);
}

// Dial 3 turned by 12 shifts bands 3, 4 and 5 by 2 each and leaves 1 and 2 alone. Later bands move
// along, so adjusting from dial 1 to dial 5 keeps finished bands in place. The limits are tested
// before the move, so one large step can pass them.
void InjectorPuzzle::moveBands(Bands& x, int dial, double d) {
    int i = dial - 1;
    if (d > 0 && x[4] >= 543) return;
    // Turning back stops when the dial's band has reached its left neighbour, or 0 for the first
    // band.
    if (d < 0 && x[i] <= (i == 0 ? 0 : x[i - 1])) return;
    double share = dial <= 2 ? 5 : 6;
    for (int j = i; j < 5; ++j) x[j] += d / share;
}

bool InjectorPuzzle::bandsInWindows(const Bands& x) {
    return x[0] > 137 && x[0] < 150 && x[1] > 195 && x[1] < 209 && x[2] > 296 && x[2] < 310 && x[3] > 337 &&
           x[3] < 351 && x[4] > 538;
}

void InjectorPuzzle::onDialDown(Event* e) {
    int i = 0;
    for (int k = 0; k < 5; ++k)
        if (e->currentTarget == b[k].get()) i = k + 1;
    if (!i || solved) return;
    // The dials stay blocked until the hoses are connected and the bottle is in.
    if (!scene().chemicalsConnected || !bottle->visible()) {
        FXSounds::doPlay("ToyCarNoMove");
        return;
    }
    FXSounds::doPlay("UICLICK");
    // the dial hears moves only while the pointer is over its press area
    turn_.begin(i, *b[i - 1], [this] { onDialMove(); }, [this] {
        FXSounds::doPlay("UICLICK");
        // Tested here and not in onDialMove, so bands that merely pass through their windows
        // during a turn do not solve it.
        solvedTest();
    });
}

void InjectorPuzzle::onDialMove() {
    auto& dial = *s[turn_.turning() - 1];
    double d = PointerDial::turn(*Room20::_instance, dial, dial.rotation(), rotScale);
    // The dial turns even when a limit holds the bands, so its angle says nothing reliable about
    // their positions.
    dial.setRotation(dial.rotation() + d);
    // the dial's mark keeps pointing up on screen
    dial.child("e1")->setRotation(-dial.rotation() - 90);
    Bands x;
    for (int j = 0; j < 5; ++j) x[j] = c[j]->x();
    moveBands(x, turn_.turning(), d);
    for (int j = 0; j < 5; ++j) c[j]->setX(x[j]);
}

void InjectorPuzzle::solvedTest() {
    if (solved) return;
    Bands x;
    for (int j = 0; j < 5; ++j) x[j] = c[j]->x();
    if (!bandsInWindows(x)) return;
    solved = true;
    FXSounds::doPlay("SteamBurst");
    runtime::Tween::to(liquid.get(), 1.5, {{"alpha", 1}}, {.ease = runtime::ease::backOut, .owner = this});
    main->fill->setVisible(true);
    main->shadow->setVisible(true);
}

void InjectorPuzzle::onBottle(Event*) {
    auto* scene = Room20::_instance;
    if (!bottleIn) {
        if (!Inventory::isSelected("Room20bottle")) return;
        bottleIn = true;
        FXSounds::doPlay("Film");
        bottle->setVisible(true);
        main->no_bottle->setVisible(false);
        scene->no_bottle->setVisible(false);
        Inventory::removeType("Room20bottle");
        return;
    }
    // bottleIn stays true after the bottle is taken out, so emptied is what prevents a second red
    // sample.
    if (!solved || emptied) return;
    emptied = true;
    liquid->setVisible(false);
    bottle->setVisible(false);
    main->no_bottle->setVisible(true);
    main->fill->setVisible(false);
    main->shadow->setVisible(false);
    scene->no_bottle->setVisible(true);
    Inventory::addItem("objRoom20Red", 730, 201);
}

}  // namespace quorvel::rooms::room20
