/*
 * Lets four knobs push four sliders and opens the clock once the recorded stops match. onKnobDown
 * notes the knob in turning_ and starts the turn, turnStep moves the parts, and knobReleased snaps
 * the slider to a stop, records it and tests all four. openClock then retires the knobs and arms
 * the key.
 */
#include "quorvel/rooms/room17/CloseupRoom17_4.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/PointerDial.h"
#include "quorvel/rooms/Room17.h"
#include "runtime/Runtime.h"

namespace quorvel::rooms::room17 {

using runtime::Tween;

namespace {
// the sliders' travel: past these a turn outward no longer moves them
constexpr double kRightLimit = 415, kLeftLimit = -484;
}  // namespace

CloseupRoom17_4::CloseupRoom17_4() {
    exposeNumber("sliderPosition", &sliderPosition);
    exposeNumber("pos1", &pos1);
    exposeNumber("pos2", &pos2);
    exposeNumber("pos3", &pos3);
    exposeNumber("pos4", &pos4);
    key_btn->setVisible(false);
    shadow2->setVisible(false);
    for (auto& k : knobs) onPress(k, &CloseupRoom17_4::onKnobDown);
}

int CloseupRoom17_4::stopAt(double x) const {
    double v = (x - start.x) / blockWidth;
    // floor rounds down for negative values too, which most stops are. x = 200 gives about -0.71,
    // so whole is -1 and the rest 0.29: stop -1. x = 264.5 gives exactly -0.5, a rest of 0.5, and
    // so stop 0.
    double whole = std::floor(v);
    return int(whole) + (v - whole >= 0.5 ? 1 : 0);
}

int& CloseupRoom17_4::pos(int k) {
    switch (k) {
        case 1: return pos1;
        case 2: return pos2;
        case 3: return pos3;
        default: return pos4;
    }
}

void CloseupRoom17_4::onKnobDown(runtime::Event* e) {
    if (open_ || !e) return;
    auto* knob = dynamic_cast<runtime::DisplayObject*>(e->currentTarget);
    if (!knob || knob->name().size() < 2) return;
    // "c2" gives 2; a name without a number gives 0, which the range check refuses. The array
    // accesses in the later steps rely on that check.
    int k = std::atoi(knob->name().c_str() + 1);
    if (k < 1 || k > SLIDERS) return;
    FXSounds::doPlay("UICLICK");
    // a slider still settling onto its stop lands there before it is turned again
    if (auto& snap = snaps_[k - 1]; snap && snap->active()) snap->complete();
    turning_ = k;
    turn_.begin(runtime::Runtime::get().stage(), [this] { turnStep(); }, [this] { knobReleased(); });
}

void CloseupRoom17_4::turnStep() {
    if (!turning_) return;
    auto& knob = *knobs[turning_ - 1];
    auto& wheel = *wheels[turning_ - 1];
    auto& slider = *sliders[turning_ - 1];
    double d = PointerDial::turn(scene(), knob, wheel.rotation(), rotScale);
    knob.setRotation(knob.rotation() + d);
    wheel.setRotation(wheel.rotation() + d);
    double x = slider.x();
    // Knob and wheel have already turned; only the slider is held. The test comes before the step,
    // so from x = 415 a turn of 4 still reaches 419, and the next one outward is ignored.
    if ((x > kRightLimit && d > 0) || (x < kLeftLimit && d < 0)) return;
    slider.setX(x + d);
}

void CloseupRoom17_4::knobReleased() {
    // Cleared first, so a second release without a new press does nothing.
    int k = std::exchange(turning_, 0);
    if (!k) return;
    FXSounds::doPlay("UICLICK");
    auto& slider = sliders[k - 1];
    int p = stopAt(slider->x());
    // Kept so that the next press can finish it early. The snap may pass the travel limit: stop -3
    // lies at x = -488.
    snaps_[k - 1] = Tween::to(slider.get(), 0.4, {{"x", stopX(p)}}, {.ease = runtime::ease::backOut, .owner = this});
    sliderPosition = p;
    // NOT_SET matches none of the wanted stops, so each knob must be let go at least once, even if
    // its slider already stands right.
    pos(k) = p;
    // tested at once: the clock may open while the slider still settles
    if (pos1 == 0 && pos2 == -1 && pos3 == -3 && pos4 == 0) openClock();
}

void CloseupRoom17_4::openClock() {
    open_ = true;
    FXSounds::doPlay("Unlock");
    grid->setVisible(false);
    shadow->setVisible(false);
    door_closed->setVisible(false);
    scene().clock_door_closed->setVisible(false);
    key_btn->setVisible(true);
    onPress(key_btn, &CloseupRoom17_4::collectKey);
    for (auto& k : knobs) offPress(k, &CloseupRoom17_4::onKnobDown);
    for (auto& s : sliders) s->setVisible(false);
}

void CloseupRoom17_4::collectKey() {
    // If the pickup fails, the button stays armed and the key can be tried again.
    if (!pickUp(*key, "room17Key", 603, 286)) return;
    key_btn->setVisible(false);
    scene().no_key->setVisible(true);
    offPress(key_btn, &CloseupRoom17_4::collectKey);
}

}  // namespace quorvel::rooms::room17
