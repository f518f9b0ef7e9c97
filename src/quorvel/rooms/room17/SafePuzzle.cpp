/*
 * Runs a lock of three stages, each arming the next. onSocket takes the sprocket on one press and
 * drags the bar on later ones; barReleased locks the bar and arms the wheel; turnStep then raises
 * the pins until solve tells the owning closeup. Too much wrong turning drops all pins and starts
 * the count again.
 */
#include "quorvel/rooms/room17/SafePuzzle.h"

#include <cmath>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/PointerDial.h"
#include "quorvel/rooms/Room17.h"
#include "quorvel/rooms/room17/CloseupRoom17_3.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room17 {

using ui::Inventory;

SafePuzzle::SafePuzzle(CloseupRoom17_3* owner) : Overlay(owner) {
    exposeNumber("counter", &counter);
    exposeNumber("tolerance1", &tolerance1);
    exposeNumber("tolerance2", &tolerance2);
    exposeNumber("rotScale", &rotScale);
    sprocket->setVisible(false);
    onPress(sprocket_btn, &SafePuzzle::onSocket);
}

void SafePuzzle::onSocket() {
    if (barLocked_) return;
    if (!sprocketIn_) {
        if (!Inventory::isSelected("room17Sprocket")) return;
        sprocketIn_ = true;
        FXSounds::doPlay("HeavySlide");
        sprocket->setVisible(true);
        Inventory::removeType("room17Sprocket");
        return;
    }
    // the socket is the bar's handle: the bar follows the pointer along its track
    bar_.begin([this] { barReleased(); }, lock.get(), runtime::Rect{BAR_OPEN, 275, BAR_LOCKED - BAR_OPEN, 0});
}

void SafePuzzle::barReleased() {
    FXSounds::doPlay("ArrowHit");
    // A bar let go at 521 or less springs back to 389 and can be dragged again; beyond that it
    // locks at 627 for good.
    if (lock->x() <= BAR_CATCH) {
        lock->setX(BAR_OPEN);
        return;
    }
    lock->setX(BAR_LOCKED);
    barLocked_ = true;
    sprocket_btn->setVisible(false);
    offPress(sprocket_btn, &SafePuzzle::onSocket);
    onPress(wheel, &SafePuzzle::onWheelDown);
}

void SafePuzzle::onWheelDown() {
    if (solved_) return;
    FXSounds::doPlay("UICLICK");
    // the wheel hears only the moves made over it
    turn_.begin(*wheel, [this] { turnStep(); }, [this] { turnEnded(); });
}

void SafePuzzle::turnEnded() {
    if (!solved_) FXSounds::doPlay("UICLICK");
}

void SafePuzzle::turnStep() {
    if (solved_) return;
    double d = PointerDial::turn(scene(), *wheel, wheel->rotation(), rotScale);
    wheel->setRotation(wheel->rotation() + d);
    // The counter reaches 11 when the tenth pin is up, so the lock opens on the move after that,
    // before pins is indexed past its end.
    if (counter > PINS) {
        solve();
        return;
    }
    auto& pin = *pins[counter - 1];
    bool wantsClockwise = combo[counter - 1] == CLOCKWISE;
    if (d == 0) return;
    if ((d > 0) == wantsClockwise) {
        // the right way: this sense's wrong turning is forgiven and the pin rises
        (d > 0 ? tolerance1 : tolerance2) = 0;
        // A pin travels 94 units, from 179 to 85, which takes about 470 degrees of turning the
        // right way.
        pin.setY(pin.y() - std::abs(d) / 5);
        if (pin.y() <= PIN_UP) ++counter;
        return;
    }
    // the wrong way counts in whole degrees, so a slow wrong turn never trips
    int& wrong = d > 0 ? tolerance1 : tolerance2;
    // Steps of -20.7 count as -20 each, so the third makes -60 and drops the pins.
    wrong += int(d);
    if (std::abs(wrong) < TOLERANCE) return;
    wrong = 0;
    turn_.end();
    resetPins();
}

void SafePuzzle::resetPins() {
    FXSounds::doPlay("ArrowHit");
    for (auto& pin : pins) pin->setY(PIN_DOWN);
    counter = 1;
    tolerance1 = tolerance2 = 0;
    // The wheel takes no new press for half a second after a reset.
    offPress(wheel, &SafePuzzle::onWheelDown);
    runtime::Tween::delayedCall(
        0.5,
        [this] {
            if (!solved_) onPress(wheel, &SafePuzzle::onWheelDown);
        },
        this);
}

void SafePuzzle::solve() {
    // Set before the turn ends, so that turnEnded stays silent.
    solved_ = true;
    FXSounds::doPlay("LeverPulled");
    turn_.end();
    offPress(wheel, &SafePuzzle::onWheelDown);
    runtime::Tween::delayedCall(0.5, [this] { main->unlockComplete(); }, this);
}

}  // namespace quorvel::rooms::room17
