/*
 * Sets up the lab bench and opens its two puzzle overlays, which later change this view's clips
 * themselves. The hint pages exist twice, small on the bench and enlarged in hint_closeup, and
 * hintToggle keeps both copies on the same page.
 */
#include "quorvel/rooms/room20/CloseupRoom20_3.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room20.h"
#include "quorvel/rooms/room20/ChemicalPuzzle.h"
#include "quorvel/rooms/room20/InjectorPuzzle.h"

namespace quorvel::rooms::room20 {

CloseupRoom20_3::CloseupRoom20_3() {
    exposeNumber("hintToggle", &hintToggle);
    hint_closeup->setVisible(false);
    // Three hoses start out hanging, on sockets 8, 9 and 10.
    for (int k = 1; k <= 10; ++k) h(k).setVisible(k >= 8);
    for (auto* c : {bottle1.get(), bottle2.get(), fill.get(), shadow.get()}) c->setVisible(false);

    injPzl = addOverlay<InjectorPuzzle>("injPzl");
    chemPzl = addOverlay<ChemicalPuzzle>("chemPzl");

    onPress(hint_btn, &CloseupRoom20_3::onHintBtn);
    onPress(magnifier_btn, &CloseupRoom20_3::onMagnifier);
    onPress(injector_btn, &CloseupRoom20_3::onInjector);
    onPress(bottles_btn, &CloseupRoom20_3::onBottles);
}

void CloseupRoom20_3::onHintBtn() {
    FXSounds::doPlay("Click");
    hint_closeup->setVisible(true);
    onPress(pageBtn, &CloseupRoom20_3::onPageTurn);
}

// Turning a page hides nothing, it only restacks: going from 0 to 1 raises hint2 and bigHint2 over
// the first pages, and the next press raises the first pair again.
void CloseupRoom20_3::onPageTurn() {
    FXSounds::doPlay("Paper");
    hintToggle = hintToggle == 0 ? 1 : 0;
    auto& page = hintToggle == 1 ? hint2 : hint1;
    auto& bigPage = hintToggle == 1 ? bigHint2 : bigHint1;
    // the enlarged view stays above the whole closeup, each button above its pages
    page->bringToFront();
    hint_btn->bringToFront();
    hint_closeup->bringToFront();
    bigPage->bringToFront();
    pageBtn->bringToFront();
}

void CloseupRoom20_3::onMagnifier() {
    pickUp(*magnifier, "Room20magnifier", int(magnifier_btn->x()), int(magnifier_btn->y()), {scene().magnifier.get()});
}

void CloseupRoom20_3::onInjector() {
    FXSounds::doPlay("Click");
    injPzl->setVisible(true);
    // Page turns raise the hint clips to the front, so the overlay has to be raised again each
    // time it opens.
    injPzl->bringToFront();
}

void CloseupRoom20_3::onBottles() {
    FXSounds::doPlay("Click");
    chemPzl->setVisible(true);
    chemPzl->bringToFront();
}

}  // namespace quorvel::rooms::room20
