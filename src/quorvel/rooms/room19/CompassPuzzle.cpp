/*
 * Turns drags on two ring handles into rotations of the wheel, the compass and its needles. A
 * press starts turn_, which drives turnWheel or turnCompass; endTurn then tests the angles, so
 * passing through the right position in mid-drag does not count. After setRoute, solved_ and the
 * dropped listeners keep the handles dead.
 */
#include "quorvel/rooms/room19/CompassPuzzle.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/PointerDial.h"
#include "quorvel/rooms/Room19.h"
#include "quorvel/rooms/room19/CloseupRoom19_1.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room19 {

CompassPuzzle::CompassPuzzle(CloseupRoom19_1* owner) : Overlay(owner) {
    // the art's angles are 0: the compass starts at wheel 50, compass 90, needles 140 and 60
    large_wheel->setRotation(large_wheel->rotation() + 50);
    ic->setRotation(ic->rotation() - 50);
    // Angles wrap at a full turn: -50 + 500 = 450 stands at 90, and 1500 for w2 at 60.
    ic->setRotation(ic->rotation() + 500);
    w1->setRotation(w1->rotation() + 500);
    w2->setRotation(w2->rotation() + 1500);
    onPress(b1, &CompassPuzzle::onB1Press);
    onPress(b2, &CompassPuzzle::onB2Press);
}

bool CompassPuzzle::routeSet(double largeWheel, double needle) {
    // The bounds are exclusive: a wheel at 119 passes, at 120 it fails.
    bool wheel = (largeWheel > -69 && largeWheel < -59) || (largeWheel > 110 && largeWheel < 120);
    bool north = (needle > -2 && needle < 2) || needle > 177 || needle < -177;
    return wheel && north;
}

void CompassPuzzle::onB1Press() {
    if (solved_) return;
    FXSounds::doPlay("UICLICK");
    b1->bringToFront();
    turn_.begin(1, *b1, [this] { turnWheel(); }, [this] { endTurn(1); });
}

void CompassPuzzle::onB2Press() {
    if (solved_) return;
    FXSounds::doPlay("UICLICK");
    b2->bringToFront();
    turn_.begin(2, *b2, [this] { turnCompass(); }, [this] { endTurn(2); });
}

void CompassPuzzle::turnWheel() {
    double d = PointerDial::turn(scene(), *large_wheel, large_wheel->rotation(), rotScale);
    large_wheel->setRotation(large_wheel->rotation() + d);
    // The compass turns back by the same amount. w1 sits inside it and keeps its own angle, so
    // this handle can't upset the needle.
    ic->setRotation(ic->rotation() - d);
}

void CompassPuzzle::turnCompass() {
    double d = PointerDial::turn(scene(), *ic, ic->rotation(), rotScale, -90);
    ic->setRotation(ic->rotation() + d);
    w1->setRotation(w1->rotation() + d);
    // A turn of 40 takes w1 from 140 to 180 and w2 from 60 to 180, though only w1 is tested.
    w2->setRotation(w2->rotation() + 3 * d);
}

void CompassPuzzle::endTurn(int handle) {
    FXSounds::doPlay("UICLICK");
    if (handle == 1) b2->bringToFront();
    if (routeSet(large_wheel->rotation(), w1->rotation())) setRoute();
}

void CompassPuzzle::setRoute() {
    solved_ = true;
    FXSounds::doPlay("Insert");
    w1->setRotation(0);
    w2->setRotation(0);
    large_wheel->setRotation(115);
    offPress(b1, &CompassPuzzle::onB1Press);
    offPress(b2, &CompassPuzzle::onB2Press);
    runtime::Tween::delayedCall(0.5, [this] { if (main) main->compassSet(); }, this);
}

}  // namespace quorvel::rooms::room19
