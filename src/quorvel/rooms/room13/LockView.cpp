/*
 * A key press lights its symbol, and once the lit symbols include an open stage's four, enterStage
 * closes that stage, opens the next and has the symbols cleared 0.8 s later. Stages 1 and 2 also
 * move CloseupRoom13_6 on to its next hint. The third makes the owner open the lock.
 */
#include "quorvel/rooms/room13/LockView.h"

#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room13.h"
#include "quorvel/rooms/room13/CloseupRoom13_4.h"
#include "quorvel/rooms/room13/CloseupRoom13_6.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room13 {

LockView::LockView(CloseupRoom13_4* owner) : Overlay(owner) {
    exposeNumber("counter", &counter);
    exposeBool("lockActive1", &lockActive1);
    exposeBool("lockActive2", &lockActive2);
    exposeBool("lockActive3", &lockActive3);

    for (auto& l : lamps) l->setVisible(false);
    for (auto& s : symbols) s->setVisible(false);
    for (auto& k : keys) onPress(k, &LockView::onKeyPress);
}

void LockView::resetLock() {
    for (auto& s : symbols) s->setVisible(false);
    counter = 0;
}

bool LockView::stageLit(int n) const {
    for (int k : STAGES[n - 1])
        if (!lit(k)) return false;
    return true;
}

void LockView::onKeyPress(runtime::Event* e) {
    int k = 0;
    for (int i = 0; i < KEYS; ++i)
        if (e && e->currentTarget == keys[i].get()) k = i + 1;
    if (!k) return;

    FXSounds::doPlay("Click");
    if (lit(k)) return;
    symbols[k - 1]->setVisible(true);
    // The count is tested before the stages: with 1, 3, 4 and 5 lit, pressing 6 clears everything
    // even though stage 1 would then be complete.
    if (++counter == 5) {
        FXSounds::doPlay("flashlight");
        resetLock();
        return;
    }
    // one stage after another on what is lit now: a stage just opened may be
    // taken by the same press
    for (int n = 1; n <= 3; ++n)
        if (stageOpen(n) && stageLit(n)) enterStage(n);
    bool allEntered = !lockActive1 && !lockActive2 && !lockActive3;
    // Keys still work until the lock goes, so the flag keeps later presses from calling again.
    if (allEntered && !std::exchange(unlocked_, true) && main) main->unlockComplete();
}

void LockView::enterStage(int n) {
    FXSounds::doPlay("flashlight");
    // Only the count clears now; the symbols stay lit for 0.8 s and serve the next stage too.
    // Pressing 1, 2, 7 and 8 in that time after stage 1 takes stages 2 and 3 together.
    counter = 0;
    lamps[n - 1]->setVisible(true);
    stageOpen(n) = false;
    if (n < 3) stageOpen(n + 1) = true;
    if (main) main->lights[n - 1]->setVisible(true);
    runtime::Tween::delayedCall(0.8, [this] { resetLock(); }, this);
    if (n < 3) advanceMagnifier(n);
}

void LockView::advanceMagnifier(int n) {
    auto& magnifier = scene().closeup<CloseupRoom13_6>(6);
    if (magnifier.hintNumber > n) return;
    magnifier.hintNumber += 1;
    magnifier.resetRequired = true;
    magnifier.viewingHints = false;
    magnifier.indicator_bg->setVisible(false);
}

}  // namespace quorvel::rooms::room13
