/*
 * Opens the door lock in two stages: three dials must bring their indicators upright or upside
 * down to a quarter turn, then two sliders must be pulled apart. The slider and open button
 * handlers are attached only when the dials are solved, which enforces that order. The final press
 * reports to the closeup, which hides this overlay.
 */
#include "quorvel/rooms/room20/UnlockPuzzle.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room20.h"
#include "quorvel/rooms/room20/CloseupRoom20_1.h"
#include "quorvel/rooms/PointerDial.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"

namespace quorvel::rooms::room20 {

using runtime::Event;
using runtime::MouseEvent;
using runtime::MovieClip;

UnlockPuzzle::UnlockPuzzle(CloseupRoom20_1* owner) : Overlay(owner) {
    exposeBool("dialsSolved", &dialsSolved);
    exposeBool("opened", &opened);
    for (auto& dial : b) onPress(dial, &UnlockPuzzle::onDialDown);
}

// Accepts either quarter turn with less than 3 degrees of error: 92 and -88 pass, 93 does not.
bool UnlockPuzzle::indicatorInWindow(double a) { return (a > 87 && a < 93) || (a > -93 && a < -87); }

// Slider 1 travels from 191 up to 116 and slider 2 from 304 down to 374, so both must be close to
// the far end.
bool UnlockPuzzle::slidersInPlace(double y1, double y2) { return y1 < 130 && y2 > 367; }

void UnlockPuzzle::onDialDown(Event* e) {
    int i = 0;
    for (int k = 0; k < 3; ++k)
        if (e->currentTarget == b[k].get()) i = k + 1;
    if (!i) return;
    FXSounds::doPlay("UICLICK");
    // the dial hears moves only while the pointer is over its press area
    turn_.begin(i, *b[i - 1], [this] { onDialMove(); }, [this] {
        FXSounds::doPlay("UICLICK");
        dialTest();
    });
}

// Dial and indicator turn by the same amount, but dialTest reads the indicator alone, so any
// starting offset between the two remains.
void UnlockPuzzle::onDialMove() {
    auto& dial = *b[turn_.turning() - 1];
    double d = PointerDial::turn(*Room20::_instance, dial, dial.rotation(), rotScale);
    dial.setRotation(dial.rotation() + d);
    auto& ind = *c[turn_.turning() - 1];
    ind.setRotation(ind.rotation() + d);
}

void UnlockPuzzle::dialTest() {
    // Keeps the handlers below from being attached again after the dials are solved.
    if (dialsSolved) return;
    for (auto& ind : c)
        if (!indicatorInWindow(ind->rotation())) return;
    dialsSolved = true;
    FXSounds::doPlay("ArrowHit");
    for (int i = 0; i < 3; ++i) {
        c[i]->setVisible(false);
        b[i]->setVisible(false);
    }
    s1->setVisible(false);
    s2->setVisible(false);
    onPress(slider1, &UnlockPuzzle::onSliderDown);
    onPress(slider2, &UnlockPuzzle::onSliderDown);
    onPress(open_btn, &UnlockPuzzle::onOpen);
}

void UnlockPuzzle::onSliderDown(Event* e) {
    if (opened) return;
    bool first = e->currentTarget == slider1.get();
    // from the first slider press until the door opens, every release clicks
    runtime::Runtime::get().stage().addEventListener(MouseEvent::MOUSE_UP, this, &UnlockPuzzle::onStageUp);
    if (first) hold_.begin(nullptr, slider1.get(), runtime::Rect{239, 191, 0, -75});
    else hold_.begin(nullptr, slider2.get(), runtime::Rect{239, 304, 0, 70});
}

void UnlockPuzzle::onStageUp(Event*) { FXSounds::doPlay("UICLICK"); }

void UnlockPuzzle::onOpen(Event*) {
    // Placing the sliders does not open the lock by itself; their positions are read when the
    // button is pressed.
    if (opened || !slidersInPlace(slider1->y(), slider2->y())) return;
    opened = true;
    runtime::Runtime::get().stage().removeEventListener(MouseEvent::MOUSE_UP, this, &UnlockPuzzle::onStageUp);
    main->unlockPuzzleComplete();
}

}  // namespace quorvel::rooms::room20
