/*
 * Turns the crank and the engine together by the pointer's moves and shows a hint while the
 * cranking is fast. Fast moves raise the hint's alpha, while a frame listener started at the first
 * press lowers it. The release swings both clips to an angle taken from the last step.
 */
#include "quorvel/rooms/room18/CloseupRoom18_1.h"

#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/PointerDial.h"
#include "quorvel/rooms/Room18.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room18 {

using runtime::Tween;

CloseupRoom18_1::CloseupRoom18_1() {
    exposeNumber("rotScale", &rotScale);
    arrow->setVisible(false);
    symbols->setAlpha(0.01);
    engine3->setAlpha(0.01);
    onPress(rotate_btn, &CloseupRoom18_1::onCrankPress);
}

void CloseupRoom18_1::onCrankPress() {
    FXSounds::doPlay("UICLICK");
    // a crank grabbed again stops where the hand took it
    Tween::killTweensOf(handlle.get());
    Tween::killTweensOf(engine.get());
    // The exchange adds the listener once, however often the crank is pressed; a second one would
    // double the fading.
    if (!std::exchange(fading_, true)) addEventListener(runtime::Event::ENTER_FRAME, this, &CloseupRoom18_1::fadeHint);
    // only the moves over the grip turn it
    turn_.begin(*rotate_btn, [this] { crankMoved(); }, [this] { crankReleased(); });
}

void CloseupRoom18_1::crankMoved() {
    double step = PointerDial::turn(scene(), *handlle, handlle->rotation(), rotScale, 90);
    handlle->setRotation(handlle->rotation() + step);
    engine->setRotation(engine->rotation() + step);
    // The sign counts: a step of 4 brightens the hint, one of -4 does not.
    if (step > FAST_STEP) brightenHint();
    rotationEase = 20 * step;
}

void CloseupRoom18_1::brightenHint() {
    if (symbols->alpha() >= HINT_FULL) return;
    // One fast move per frame gains 0.07 and loses 0.05, a net rise of 0.02.
    symbols->setAlpha(symbols->alpha() + HINT_RISE);
    engine3->setAlpha(engine3->alpha() + HINT_RISE);
}

void CloseupRoom18_1::fadeHint(runtime::Event*) {
    if (symbols->alpha() <= 0) return;
    symbols->setAlpha(symbols->alpha() - HINT_FALL);
    engine3->setAlpha(engine3->alpha() - HINT_FALL);
}

void CloseupRoom18_1::crankReleased() {
    FXSounds::doPlay("UICLICK");
    // released before any move in the room: nowhere to swing to, both stay
    if (!rotationEase) return;
    // The target is an absolute angle: a last step of 4 swings both to 80, wherever they stand.
    for (auto* c : {engine.get(), handlle.get()}) Tween::to(c, 1, {{"rotation", *rotationEase}}, {.owner = this});
}

}  // namespace quorvel::rooms::room18
