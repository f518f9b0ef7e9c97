/*
 * Leads the player from the remote to the painting, each step hooking up the press handler of the
 * next. The remote turns the TV on, the code on its wheels starts the tuning, and the tuning needs
 * both speakers in place. Matching the waves cracks the glass, the pipe from CloseupRoom12_4
 * breaks it, and the painting behind it sets room12Complete, which CloseupRoom12_2 checks at the
 * exit. The delayed steps are guarded by codeFound_ and tuned_, so each is started once.
 */
#include "quorvel/rooms/room12/CloseupRoom12_1.h"

#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/DigitWheel.h"
#include "quorvel/rooms/Room12.h"
#include "quorvel/rooms/TargetHandOver.h"
#include "quorvel/rooms/room12/CloseupRoom12_2.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room12 {

using runtime::Event;
using runtime::Tween;
using ui::Inventory;

namespace {
constexpr const char* CODE[4] = {"9", "6", "2", "5"};
}

CloseupRoom12_1::CloseupRoom12_1() {
    exposeBool("room12Complete", &room12Complete);

    sp_btn1->setVisible(false);
    sp_btn2->setVisible(false);
    for (auto* c : {speaker1_moved.get(), speaker2_moved.get(), unlock_screen.get(), puzzle_screen.get(),
                    tvPuzzle.get(), glass_cracked.get(), glass_broken.get(), painting_free.get(), fr_end.get(),
                    animation.get(), ferquencyBg.get(), slider1.get(), slider2.get(), wave1.get(), wave2.get()})
        c->setVisible(false);
    // the tuned wave starts stretched as slider 1 at x 782 and slider 2 at x 342 would set it
    wave2->setScaleX(3.46);
    // From the formulas in tune(): 782 / 200 - 0.45 = 3.46 and 342 / 900 + 0.15 = 0.53.
    wave2->setScaleY(0.53);

    onPress(remote, &CloseupRoom12_1::collectRemote);
    onPress(speaker1, &CloseupRoom12_1::collectSpeaker1);
    onPress(speaker2, &CloseupRoom12_1::collectSpeaker2);
    onPress(tv_btn, &CloseupRoom12_1::switchTvOn);
}

// ---- remote and speakers

void CloseupRoom12_1::collectRemote() {
    offPress(remote, &CloseupRoom12_1::collectRemote);
    pickUp(*remote, "Remote");
}

void CloseupRoom12_1::collectSpeaker1() {
    offPress(speaker1, &CloseupRoom12_1::collectSpeaker1);
    pickUp(*speaker1, "Speaker1");
}

void CloseupRoom12_1::collectSpeaker2() {
    offPress(speaker2, &CloseupRoom12_1::collectSpeaker2);
    // The spots appear only with Speaker2, so Speaker1 can't be placed before Speaker2 is picked
    // up.
    if (!pickUp(*speaker2, "Speaker2")) return;
    for (runtime::DisplayObject* spot : {sp_btn1.get(), sp_btn2.get()}) {
        spot->setVisible(true);
        onPress(spot, &CloseupRoom12_1::placeSpeaker);
    }
}

void CloseupRoom12_1::placeSpeaker(Event* e) {
    auto type = Inventory::getSelectedType();
    if (type != "Speaker1" && type != "Speaker2") return;
    // Either speaker fits either spot. The pressed spot alone decides which placed speaker shows,
    // and it then stops listening, so the second speaker must go to the other one.
    bool first = e->currentTarget == sp_btn1.get();
    auto& spot = first ? sp_btn1 : sp_btn2;
    spot->setVisible(false);
    offPress(spot, &CloseupRoom12_1::placeSpeaker);
    (first ? speaker1_moved : speaker2_moved)->setVisible(true);
    FXSounds::doPlay("Whoosh");
    Inventory::removeType(type);
}

// ---- the TV and its code lock

void CloseupRoom12_1::switchTvOn() {
    if (!Inventory::isSelected("Remote")) return;
    unlock_screen->setVisible(true);
    FXSounds::doPlay("UICLICK");
    Inventory::removeType("Remote");
    offPress(tv_btn, &CloseupRoom12_1::switchTvOn);
    // The same button now opens the TV view; the remote is used up and isn't asked for again.
    onPress(tv_btn, &CloseupRoom12_1::showTvPuzzle);
}

// Every opening starts the code again; once the tuning shows, its background
// lies over the wheels and takes their taps.
void CloseupRoom12_1::showTvPuzzle() {
    FXSounds::doPlay("Click");
    tvPuzzle->setVisible(true);
    for (int i = 0; i < 4; ++i) {
        digits[i]->setText("1");
        wheels[i]->setVisible(true);
        onPress(wheels[i], &CloseupRoom12_1::onWheel);
    }
}

void CloseupRoom12_1::onWheel(Event* e) {
    for (int i = 0; i < 4; ++i) {
        if (e->currentTarget != wheels[i].get()) continue;
        FXSounds::doPlay("UICLICK");
        DigitWheel::turn(*digits[i]);
        // The code is checked after every single turn, so there is no confirm button to press.
        if (codeShown()) codeFound();
        return;
    }
}

bool CloseupRoom12_1::codeShown() const {
    for (int i = 0; i < 4; ++i)
        if (digits[i]->text() != CODE[i]) return false;
    return true;
}

void CloseupRoom12_1::codeFound() {
    // showTvPuzzle() hooks the wheels up again at each opening, so the code could be entered a
    // second time; the flag keeps the tuning from being started twice.
    if (std::exchange(codeFound_, true)) return;
    for (auto& w : wheels) offPress(w, &CloseupRoom12_1::onWheel);
    Tween::delayedCall(0.5, [this] { startTuning(); }, this);
}

void CloseupRoom12_1::startTuning() {
    FXSounds::doPlay("UICLICK");
    for (auto* c : {ferquencyBg.get(), slider1.get(), slider2.get(), wave1.get(), wave2.get()}) c->setVisible(true);
    unlock_screen->setVisible(false);
    puzzle_screen->setVisible(true);
    // The sliders get their handlers only here, so the tuning can't be played before the code is
    // found.
    onPress(slider1, &CloseupRoom12_1::onSlider);
    onPress(slider2, &CloseupRoom12_1::onSlider);
}

// ---- the tuning

bool CloseupRoom12_1::wavesMatch(double sx, double sy) { return sx > 0.99 && sx < 1.01 && sy > 0.99 && sy < 1.01; }

void CloseupRoom12_1::onSlider(Event* e) {
    // the tone sounds once: from the match on the sliders are done
    if (tuned_) return;
    // The placed speakers' visibility is the record that both are connected; with one missing the
    // slider only makes a sound and no drag begins.
    if (!speaker1_moved->visible() || !speaker2_moved->visible()) {
        FXSounds::doPlay("ToyCarNoMove");
        return;
    }
    bool first = e->currentTarget == slider1.get();
    drag_.begin(first ? *slider1 : *slider2, first ? rect1 : rect2, [this] { tune(); });
}

// Each frame of a drag: the held slider sets its own scale of the wave.
void CloseupRoom12_1::tune() {
    // Slider 1 gives a scale of 1 at x = 290 (290 / 200 - 0.45), slider 2 at x = 765 (765 / 900 +
    // 0.15).
    if (drag_.piece() == slider1.get()) wave2->setScaleX(slider1->x() / 200 - 0.45);
    else wave2->setScaleY(slider2->x() / 900 + 0.15);
    // The match leaves slider 1 the range between x 288 and 292, and slider 2 that between 756 and
    // 774. The sliders may be set in either order, as each leaves the other's scale alone.
    if (!wavesMatch(wave2->scaleX(), wave2->scaleY())) return;
    tuned_ = true;
    FXSounds::doPlay("hi_pass");
    // The held slider may still move until its release, but without the steps it no longer changes
    // the wave, and the match stays on show.
    drag_.stopSteps();
    Tween::delayedCall(1, [this] { crackGlass(); }, this);
}

void CloseupRoom12_1::crackGlass() {
    FXSounds::doPlay("VaseBreak");
    tvPuzzle->setVisible(false);
    glass_cracked->setVisible(true);
    fr_end->setVisible(true);
    offPress(slider1, &CloseupRoom12_1::onSlider);
    offPress(slider2, &CloseupRoom12_1::onSlider);
    onPress(glass_cracked, &CloseupRoom12_1::breakGlass);
}

// ---- the glass and the painting

void CloseupRoom12_1::breakGlass() {
    // Without the pipe selected the handler stays on, so the player can come back with it.
    if (!Inventory::isSelected("Pipe")) return;
    offPress(glass_cracked, &CloseupRoom12_1::breakGlass);
    glass_cracked->setVisible(false);
    glass_broken->setVisible(true);
    painting_free->setVisible(true);
    onPress(painting_free, &CloseupRoom12_1::takePainting);
    FXSounds::doPlay("VaseBreak");
    Inventory::removeType("Pipe");
}

void CloseupRoom12_1::takePainting() {
    if (room12Complete) return;
    FXSounds::doPlay("succ");
    room12Complete = true;
    painting_free->setVisible(false);
    offPress(painting_free, &CloseupRoom12_1::takePainting);
    // Only the door's picture changes here; the exit itself goes by room12Complete.
    scene().closeup<CloseupRoom12_2>(2).door_closed->setVisible(false);
    TargetHandOver target("objRoom12", 49);
    target.freezeInventory();
    target.addItem(*painting_free);
    // The reward is kept in a member so that it outlives this call.
    reward_ = target.reward(*animation, *room12Target);
}

}  // namespace quorvel::rooms::room12
