#include "quorvel/rooms/room16/CloseupRoom16_5.h"

#include <algorithm>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/PointerDial.h"
#include "quorvel/rooms/Room16.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"

namespace quorvel::rooms::room16 {

using runtime::Event;
using runtime::MouseEvent;
using ui::Inventory;

CloseupRoom16_5::CloseupRoom16_5() {
    exposeBool("dragging", &dragging);
    exposeNumber("dragTarget", &dragTarget);
    onPress(zoomer, &CloseupRoom16_5::onZoomDown);
    zoomer->bringToFront();
    addEventListener(Event::ADDED_TO_STAGE, this, &CloseupRoom16_5::onFirstShowing);
    picture->setScale(MIN_SCALE);
}

double CloseupRoom16_5::focusAlpha(double f2) {
    if (f2 <= 0.7) return 1;
    if (f2 < 0.8) return (0.8 - f2) / 0.1;
    return 1 - (1 - f2) / 0.2 * 0.5;
}

void CloseupRoom16_5::updateBlur() {
    double f1 = trackFraction(knob1->y()), f2 = trackFraction(knob2->y());
    blurrest1->setAlpha(1 - f1);
    blurrest2->setAlpha(1 - f1);
    blurry1->setAlpha(focusAlpha(f2));
    blurry2->setAlpha(focusAlpha(f2));
}

// The knobs and their drag come alive the first time the monitor is looked at,
// and stay so while the room lasts.
void CloseupRoom16_5::onFirstShowing(Event*) {
    if (std::exchange(shown_, true)) return;
    removeEventListener(Event::ADDED_TO_STAGE, this, &CloseupRoom16_5::onFirstShowing);
    knob1->setVisible(false);
    knob2->setVisible(false);
    onPress(nest1, &CloseupRoom16_5::fitKnob);
    onPress(nest2, &CloseupRoom16_5::fitKnob);
    auto& stage = runtime::Runtime::get().stage();
    stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &CloseupRoom16_5::onStageMove);
    stage.addEventListener(MouseEvent::MOUSE_UP, this, &CloseupRoom16_5::onStageUp);
    // a pointer that leaves the screen or an app sent away lets go as well
    stage.addEventListener(Event::MOUSE_LEAVE, this, &CloseupRoom16_5::onStageUp);
    stage.addEventListener(Event::DEACTIVATE, this, &CloseupRoom16_5::onStageUp);
    updateBlur();
}

// Either knob item fits either nest; a nest that holds its knob takes no second one.
void CloseupRoom16_5::fitKnob(Event* e) {
    int k = e && e->currentTarget == nest1.get() ? 1 : e && e->currentTarget == nest2.get() ? 2 : 0;
    if (!k || knob(k).visible()) return;
    std::string type = Inventory::getSelectedType();
    if (type != "Room16s1" && type != "Room16s2") return;
    FXSounds::doPlay("Film");
    knob(k).setVisible(true);
    Inventory::removeType(type);
    onPress(k == 1 ? knob1 : knob2, &CloseupRoom16_5::onKnobDown);
}

// ---- the focus knobs

void CloseupRoom16_5::onKnobDown(Event* e) {
    if (!picture->visible() || !e) return;
    int k = e->currentTarget == knob1.get() ? 1 : e->currentTarget == knob2.get() ? 2 : 0;
    if (!k) return;
    dragging = true;
    dragTarget = k;
    startPoint = {knob(k).mouseX(), knob(k).mouseY()};
}

void CloseupRoom16_5::onStageMove(Event*) {
    if (!dragging || !dragTarget) return;
    knob(dragTarget).setY(std::clamp(mouseY() - startPoint.y, TOP, BOTTOM));
    updateBlur();
}

void CloseupRoom16_5::onStageUp(Event*) {
    dragging = false;
    dragTarget = 0;
}

// ---- the zoom dial

void CloseupRoom16_5::onZoomDown() {
    if (!picture->visible() || !knob1->visible() || !knob2->visible()) return;
    FXSounds::doPlay("Click");
    // only moves over the dial itself turn it
    zoom_.begin(1, *zoomer, [this] { onZoomMove(); }, [] { FXSounds::doPlay("Click"); });
}

void CloseupRoom16_5::onZoomMove() {
    double delta = PointerDial::turn(scene(), *zoomer, zoomer->rotation(), rotScale);
    zoomer->setRotation(zoomer->rotation() + delta);
    double s = picture->scaleX();
    // the bound is tested before the step, which may pass it by a little
    if ((delta > 0 && s < MAX_SCALE) || (delta < 0 && s > MIN_SCALE)) {
        picture->setScaleX(s + delta * 0.001);
        picture->setScaleY(picture->scaleY() + delta * 0.001);
    }
}

}  // namespace quorvel::rooms::room16
