/*
 * Runs the breaker cabinet and connects its two puzzle overlays with the scene. Clicks open either
 * overlay; displayPuzzleComplete then turns on mainBreakPzl, and TurnOffMain clears the breaker
 * clips and starts the scene's backup power.
 */
#include "quorvel/rooms/room7/CloseupRoom7_1.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room7.h"
#include "quorvel/rooms/room7/KorrinPuzzle.h"
#include "quorvel/rooms/room7/MainBreakersPuzzle.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room7 {

CloseupRoom7_1::CloseupRoom7_1() {
    bracket->setVisible(true);
    breaker_off->setVisible(true);
    breaker_on->setVisible(false);
    main_on->setVisible(true);
    main_off->setVisible(false);
    korrin_complete->setVisible(false);

    // Both overlays are created before the buttons get their listeners, as the handlers use these
    // pointers without a null test.
    mainBreakPzl = addOverlay<MainBreakersPuzzle>("mainBreakPzl");
    squarePzl = addOverlay<KorrinPuzzle>("squarePzl");

    onClick(bracket, &CloseupRoom7_1::onBracketClick);
    onClick(btn_puzzle1, &CloseupRoom7_1::onPuzzle1Click);
    onClick(btn_puzzle2, &CloseupRoom7_1::onPuzzle2Click);
}

void CloseupRoom7_1::onBracketClick() {
    // The numbers differ between the two sides: the scene's bracket2 is the inventory's
    // ItemBracket1Room7.
    if (pickUp(*bracket, "ItemBracket1Room7", 390, 470, {scene().bracket2.get()}))
        offClick(bracket, &CloseupRoom7_1::onBracketClick);
}

void CloseupRoom7_1::onPuzzle1Click() {
    FXSounds::doPlay("Click");
    squarePzl->setVisible(true);
}

void CloseupRoom7_1::onPuzzle2Click() {
    FXSounds::doPlay("Click");
    mainBreakPzl->setVisible(true);
}

void CloseupRoom7_1::displayPuzzleComplete() {
    mainBreakPzl->TurnOnPuzzle();
    korrin_complete->setVisible(true);
    breaker_on->setVisible(true);
}

void CloseupRoom7_1::TurnOffMain() {
    breaker_on->setVisible(false);
    breaker_off->setVisible(false);
    scene().TurnOnBackUp();
    // Backup power is called for at once, while the main clips change half a second later, both in
    // one callback so that one replaces the other.
    runtime::Tween::delayedCall(0.5, [this] {
        main_on->setVisible(false);
        main_off->setVisible(true);
    }, this);
}

}  // namespace quorvel::rooms::room7
