/*
 * Drives the synthesis machine from loading to reward. With the lid raised, the red sample and the
 * plant go into their slots; with it shut, the two buttons push the needles up while they keep
 * sinking. onFrame advances the steps queued in steps_, and each sinking step also checks the
 * windows, which fills the bar or resets the run. When the bar is full, another press on the
 * sample slot hands over the target.
 */
#include "quorvel/rooms/room20/CloseupRoom20_5.h"

#include <algorithm>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/TargetHandOver.h"
#include "quorvel/rooms/Room20.h"
#include "quorvel/ui/Inventory.h"

namespace quorvel::rooms::room20 {

using runtime::Event;
using runtime::Tween;
using ui::Inventory;

CloseupRoom20_5::CloseupRoom20_5() {
    exposeBool("room20Complete", &room20Complete);
    exposeBool("coverClosed", &coverClosed);
    exposeBool("puzzleStarted", &puzzleStarted);

    for (auto* c : {shading.get(), liquid.get(), sample.get(), black_matter.get(), plant.get(), liquid2.get(),
                    animation.get()})
        c->setVisible(false);
    cover->setY(325);
    arrow1->setRotation(-135);
    arrow2->setRotation(-135);
    progressBar->setX(-150);
    glow->setAlpha(0.01);

    onPress(cover, &CloseupRoom20_5::onCover);
    onPress(sample_btn, &CloseupRoom20_5::onSample);
    onPress(plant_btn, &CloseupRoom20_5::onPlant);
    onPress(b1, &CloseupRoom20_5::onButton);
    onPress(b2, &CloseupRoom20_5::onButton);
    // the machine's steps run every frame while the room lasts, open or not
    addEventListener(Event::ENTER_FRAME, this, &CloseupRoom20_5::onFrame);
}

// The limits themselves are outside: needle 1 at 49 already fails.
bool CloseupRoom20_5::inWindows(double n1, double n2) { return n1 > 0 && n1 < 49 && n2 > 66 && n2 < 115; }

// ---- lid

void CloseupRoom20_5::onCover() {
    // A failed run leaves running_ set, so the lid stays locked from the first accepted button
    // press until complete() clears it.
    if (running_ || handedOver_) return;
    // The negative height lets the lid travel upwards, from 325 when shut to -50.
    hold_.begin([this] { coverReleased(); }, cover.get(), runtime::Rect{598, 325, 0, -375});
}

void CloseupRoom20_5::coverReleased() {
    FXSounds::doPlay("Padlock");
    // A lid dropped near the bottom falls shut: 300 becomes 325 and counts as closed, while 280
    // stays put and counts as open. The slots need it much higher, below y = 40.
    if (cover->y() > 290) cover->setY(325);
    coverClosed = cover->y() >= 322;
    scene().machine_closed->setVisible(coverClosed);
}

// ---- loading

void CloseupRoom20_5::onSample() {
    // Tested first because the same slot button serves for loading and, after completion, for
    // taking the result. The hand-over does not look at the lid.
    if (completed_) {
        if (!handedOver_) handOver();
        return;
    }
    if (sampleIn_ || !Inventory::isSelected("objRoom20Red") || cover->y() >= 40) return;
    sampleIn_ = true;
    FXSounds::doPlay("Film");
    for (auto* c : {shading.get(), liquid.get(), sample.get(), black_matter.get()}) c->setVisible(true);
    Inventory::removeType("objRoom20Red");
}

void CloseupRoom20_5::onPlant() {
    if (plantIn_ || !Inventory::isSelected("Room20plant") || cover->y() >= 40) return;
    plantIn_ = true;
    FXSounds::doPlay("Film");
    plant->setVisible(true);
    Inventory::removeType("Room20plant");
}

// ---- running

void CloseupRoom20_5::onButton(Event* e) {
    if (!coverClosed || !sample->visible() || !plant->visible() || !buttonsLive_) return;
    int n = e->currentTarget == b1.get() ? 1 : 2;
    FXSounds::doPlay("Buttons");
    running_ = true;
    // Raise must be queued before Leak. A needle resting at -135 then goes to -130 and sinks to
    // -130.3 in the same frame; the other way round, Leak would find it at rest and stop itself.
    startStep(Step::Raise, n);
    startStep(Step::Leak, n);
}

bool CloseupRoom20_5::isRunning(Step step, int n) const {
    return std::any_of(steps_.begin(), steps_.end(), [&](const Running& r) { return r.step == step && r.needle == n; });
}

void CloseupRoom20_5::startStep(Step step, int n) {
    if (!isRunning(step, n)) steps_.push_back({step, n});
}

void CloseupRoom20_5::stopStep(Step step, int n) {
    std::erase_if(steps_, [&](const Running& r) { return r.step == step && r.needle == n; });
}

void CloseupRoom20_5::onFrame(Event*) {
    // Iterates over a copy because the checks below erase entries from steps_.
    auto steps = steps_;
    for (auto& r : steps) {
        // a check earlier in this frame may have stopped it
        if (!isRunning(r.step, r.needle)) continue;
        auto& arrow = needle(r.needle);
        if (r.step == Step::Raise) {
            if (!releaseHeard_) {
                releaseHeard_ = true;
                addEventListener(runtime::MouseEvent::MOUSE_UP, this, &CloseupRoom20_5::onRelease);
            }
            // A needle at exactly 138 still gets the full step, so 143 is the highest it can
            // reach.
            if (arrow.rotation() <= 138) arrow.setRotation(arrow.rotation() + 5);
        } else if (arrow.rotation() > -135) {
            arrow.setRotation(arrow.rotation() - 0.3);
            // This runs once per sinking needle, so with both sinking the bar gets two checks in
            // one frame.
            checkTempAndPressure();
        } else {
            stopStep(Step::Leak, r.needle);
        }
    }
}

// Only releases over this view end the raises: not those over the inventory.
void CloseupRoom20_5::onRelease(Event*) {
    stopStep(Step::Raise, 1);
    stopStep(Step::Raise, 2);
}

void CloseupRoom20_5::fadeGlow(double to) {
    // The checks ask for the same glow again and again; without this test the running fade would
    // restart each time.
    if (glowTween_ && glowTween_->active() && glowTarget_ == to) return;
    glowTarget_ = to;
    glowTween_ = Tween::to(glow.get(), 1, {{"alpha", to}}, {.owner = this});
}

void CloseupRoom20_5::checkTempAndPressure() {
    if (inWindows(arrow1->rotation(), arrow2->rotation())) {
        fadeGlow(1);
        // From -150 the bar needs 975 checks, since 974 bring it to exactly 337, which is not yet
        // enough.
        progressBar->setX(progressBar->x() + 0.5);
        if (!puzzleStarted) FXSounds::doPlay("PowerOn");
        puzzleStarted = true;
        if (progressBar->x() > 337) complete();
    } else if (puzzleStarted) {
        buttonsLive_ = false;
        stopStep(Step::Leak, 1);
        stopStep(Step::Leak, 2);
        resetRun();
    }
}

void CloseupRoom20_5::resetRun() {
    FXSounds::doPlay("PowerOff");
    arrow1->setRotation(-135);
    arrow2->setRotation(-135);
    progressBar->setX(-150);
    fadeGlow(0.01);
    Tween::delayedCall(
        0.6,
        [this] {
            // Until this moment buttonsLive_ is false, so presses during the 0.6 seconds are
            // ignored.
            puzzleStarted = false;
            if (!completed_) buttonsLive_ = true;
        },
        this);
}

void CloseupRoom20_5::complete() {
    completed_ = true;
    FXSounds::doPlay("PressureBalance");
    fadeGlow(0.01);
    liquid2->setVisible(true);
    liquid2->setAlpha(0.01);
    Tween::to(liquid.get(), 0.5, {{"alpha", 0}}, {.owner = this});
    Tween::to(liquid2.get(), 0.5, {{"alpha", 1}}, {.owner = this});
    // The buttons stay dead from here on, because resetRun's callback revives them only while
    // completed_ is false.
    buttonsLive_ = false;
    stopStep(Step::Leak, 1);
    stopStep(Step::Leak, 2);
    running_ = false;
}

void CloseupRoom20_5::handOver() {
    FXSounds::doPlay("succ");
    handedOver_ = true;
    for (auto* c : {shading.get(), liquid2.get(), sample.get(), liquid.get(), black_matter.get()}) c->setVisible(false);
    TargetHandOver target("objRoom20", 49);
    target.addItem(596, 325);
    target.freezeInventory();
    reward_ = target.reward(*animation, *room20Target);
    // The exit door in CloseupRoom20_1 reads this flag before it lets the player leave.
    room20Complete = true;
}

}  // namespace quorvel::rooms::room20
