/*
 * Drives a repeat-the-lights puzzle through press handlers and timed callbacks. The sockets take
 * the fuses first and later serve as answer buttons, so their handlers are swapped as the state
 * changes. A start press leads to beginShow, and showStep then calls itself once per light until
 * the round has been shown and answers open. onAnswer checks each press against combo1; a full
 * round goes to endRound, which shows the next one or starts the jeep, and a wrong press goes to
 * reset. The showing and the answering share counter, so it must be zero whenever one hands over
 * to the other.
 */
#include "quorvel/rooms/room18/IgnitionPuzzle.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room18.h"
#include "quorvel/rooms/room18/CloseupRoom18_4.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room18 {

using runtime::Tween;
using ui::Inventory;

// Row r must hold at least r + 3 lights, because roundLimit starts at 4 and grows by one a round:
// 4, 5, 6, 7. The values run from 1 to 3 and are used less one as indexes into lights and fuses.
const std::array<std::vector<int>, IgnitionPuzzle::ROUNDS> IgnitionPuzzle::SEQUENCES = {{
    {1, 1, 2, 3},
    {3, 2, 3, 1, 3},
    {2, 2, 1, 3, 3, 1},
    {3, 2, 1, 1, 1, 2, 2},
}};

IgnitionPuzzle::IgnitionPuzzle(CloseupRoom18_4* owner) : Overlay(owner) {
    exposeBool("fusesInstalled", &fusesInstalled);
    exposeNumber("currentRound", &currentRound);
    exposeNumber("roundLimit", &roundLimit);
    exposeNumber("counter", &counter);
    for (auto& f : fuses) f->setVisible(false);
    for (auto& l : lights) l->setAlpha(UNLIT);
    on_switch->setVisible(false);
    for (auto& s : sockets) onPress(s, &IgnitionPuzzle::onFuseSocket);
    onPress(start_btn, &IgnitionPuzzle::onStart);
}

void IgnitionPuzzle::onFuseSocket() {
    if (!Inventory::isSelected("Room18Fuses")) return;
    FXSounds::doPlay("Insert");
    fusesInstalled = true;
    Inventory::removeType("Room18Fuses");
    // One use of the item fills all three sockets, whichever was pressed; the handler then comes
    // off each of them, leaving the sockets free for onAnswer.
    for (auto& f : fuses) f->setVisible(true);
    for (auto& s : sockets) offPress(s, &IgnitionPuzzle::onFuseSocket);
}

void IgnitionPuzzle::onStart() {
    FXSounds::doPlay("ButtonPlastic");
    if (!fusesInstalled) {
        FXSounds::doPlay("ToyCarNoMove");
        return;
    }
    // The button stays dead while rounds run, so a second show cannot start over the first and
    // advance the same counter. Only reset puts the handler back.
    offPress(start_btn, &IgnitionPuzzle::onStart);
    beginShow();
}

void IgnitionPuzzle::beginShow() {
    closeAnswers();
    showStep();
}

// One light a second: lit 0.6 s into its step, dark again 0.2 s later; the
// next step begins when it has faded.
void IgnitionPuzzle::showStep() {
    // Round 1 takes five calls: four light a lamp with counter 0 to 3, and the fifth finds 4,
    // rewinds to 0 and lets the player answer.
    if (counter == roundLimit) {
        counter = 0;
        openAnswers();
        return;
    }
    on_switch->setVisible(true);
    off_switch->setVisible(false);
    auto light = lights[combo1[counter] - 1];
    Tween::delayedCall(
        0.6,
        [this, light] {
            FXSounds::doPlay("UICLICK");
            Tween::to(light.get(), 0.2, {{"alpha", LIT}}, {.owner = this});
        },
        this);
    Tween::to(light.get(), 0.2, {{"alpha", UNLIT}}, {.delay = 0.8, .onComplete = [this] { showStep(); }, .owner = this});
    // Raised at once, not when the light fades, so that the showStep called by the fade already
    // sees the next step.
    ++counter;
}

void IgnitionPuzzle::openAnswers() {
    for (auto& s : sockets) onPress(s, &IgnitionPuzzle::onAnswer);
}

void IgnitionPuzzle::closeAnswers() {
    for (auto& s : sockets) offPress(s, &IgnitionPuzzle::onAnswer);
}

void IgnitionPuzzle::onAnswer(runtime::Event* e) {
    int k = 0;
    for (int i = 0; i < 3; ++i)
        if (e->currentTarget == sockets[i].get()) k = i + 1;
    if (!k) return;
    FXSounds::doPlay("UICLICK");
    target_fuse = "l" + std::to_string(k);
    // counter is the number of right answers so far. In round 1 (1, 1, 2, 3) a press on socket 2
    // with counter at 1 is wrong and sends the player back to the first round.
    if (k != combo1[counter]) {
        reset();
        return;
    }
    ++counter;
    auto* fuse = fuses[k - 1].get();
    Tween::to(fuse, 0.1, {{"y", FUSE_PRESSED}}, {.owner = this});
    Tween::to(fuse, 0.1, {{"y", FUSE_REST}}, {.delay = 0.1, .owner = this});
    if (counter == roundLimit) {
        // Answers close before the pause; a further press within that half second would otherwise
        // read combo1 past the round's last light.
        closeAnswers();
        Tween::delayedCall(0.5, [this] { endRound(); }, this);
    }
}

void IgnitionPuzzle::endRound() {
    // Kept because currentRound moves on before the marker is turned. After round 2, passed is 2,
    // markers[1] turns, and round 3 uses SEQUENCES[2] with a limit of 6.
    int passed = currentRound;
    counter = 0;
    ++roundLimit;
    ++currentRound;
    FXSounds::doPlay("ScrewSwitches");
    Tween::to(markers[passed - 1].get(), 0.5, {{"rotation", MARKER_PASSED}},
              {.ease = runtime::ease::backInOut, .owner = this});
    if (currentRound <= ROUNDS) {
        combo1 = SEQUENCES[currentRound - 1];
        FXSounds::doPlay("ButtonPlastic");
        beginShow();
        return;
    }
    Tween::delayedCall(
        0.8,
        [this] {
            FXSounds::doPlay("carStart");
            started_ = true;
            closeAnswers();
            offPress(start_btn, &IgnitionPuzzle::onStart);
            scene().jeepStarted = true;
            scene().checkComplete();
        },
        this);
}

// Returns to round 1 but leaves the fuses in, so the next start press goes straight to the show.
void IgnitionPuzzle::reset() {
    FXSounds::doPlay("ButtonPlastic");
    counter = 0;
    currentRound = 1;
    roundLimit = 4;
    combo1 = SEQUENCES[0];
    on_switch->setVisible(false);
    off_switch->setVisible(true);
    closeAnswers();
    onPress(start_btn, &IgnitionPuzzle::onStart);
    for (auto& m : markers) Tween::to(m.get(), 0.5, {{"rotation", 0}}, {.ease = runtime::ease::backInOut, .owner = this});
}

}  // namespace quorvel::rooms::room18
