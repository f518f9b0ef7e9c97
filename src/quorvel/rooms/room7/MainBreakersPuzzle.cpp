/*
 * Runs a switch puzzle in which a press flips one switch and those coupled to it, then turns the
 * needle by how many are off. ChangeState is the one step that flips a switch, and it sets the
 * lamp with it, which lets solved() read the lamps alone. Presses are ignored until TurnOnPuzzle
 * hides lights_off. Once all are off the switches stop answering, and after half a second the room
 * goes over to backup power.
 */
#include "quorvel/rooms/room7/MainBreakersPuzzle.h"

#include <cstdlib>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room7.h"
#include "quorvel/rooms/room7/CloseupRoom7_1.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room7 {

MainBreakersPuzzle::MainBreakersPuzzle(CloseupRoom7_1* owner) : Overlay(owner) {
    lights_off->setVisible(true);
    arrow->setVisible(true);
    arrow->setRotation(MIN_ANGLE);
    for (int k = 1; k <= SWITCHES; ++k) {
        switches[k - 1]->setVisible(true);
        switches[k - 1]->gotoAndStop(ON);
        onClick(switches[k - 1], &MainBreakersPuzzle::onSwitchClick);
        lamps[k - 1]->setVisible(true);
    }
    // Flipped without their coupled switches, so the puzzle starts with just 3 and 7 off.
    ChangeState(3);
    ChangeState(7);
    CalculateArrowRotation();
}

// Couplings run one way and do not chain: pressing 1 flips 1, 8 and 7, but not the 5 coupled to 8.
// From the start position, pressing 1, 2, 3, 4 and 7 turns everything off.
std::vector<int> MainBreakersPuzzle::coupled(int k) {
    switch (k) {
        case 1: return {8, 7};
        case 2: return {5};
        case 3: return {6};
        case 5: return {8};
        case 6: return {4};
        case 7: return {3};
        case 8: return {5};
        default: return {};
    }
}

void MainBreakersPuzzle::TurnOnPuzzle() { lights_off->setVisible(false); }

void MainBreakersPuzzle::ChangeState(int k) {
    auto& s = switches[k - 1];
    s->gotoAndStop(s->currentFrame() == ON ? OFF : ON);
    lamps[k - 1]->setVisible(isOn(k));
}

int MainBreakersPuzzle::switchesOff() const {
    int n = 0;
    for (int k = 1; k <= SWITCHES; ++k) n += !isOn(k);
    return n;
}

void MainBreakersPuzzle::CalculateArrowRotation() {
    // Two switches off give 70 * 2 / 8 - 35 = -17.5 degrees; all eight give 35.
    arrow->setRotation((MAX_ANGLE - MIN_ANGLE) * switchesOff() / SWITCHES + MIN_ANGLE);
}

bool MainBreakersPuzzle::solved() const {
    for (auto& g : lamps)
        if (g->visible()) return false;
    return true;
}

void MainBreakersPuzzle::onSwitchClick(runtime::Event* e) {
    if (lights_off->visible()) return;
    auto* s = e ? dynamic_cast<runtime::DisplayObject*>(e->currentTarget) : nullptr;
    if (!s || s->name().size() < 2) return;
    int k = std::atoi(s->name().c_str() + 1);
    if (k < 1 || k > SWITCHES) return;

    FXSounds::doPlay("Robotic");
    ChangeState(k);
    for (int other : coupled(k)) ChangeState(other);
    CalculateArrowRotation();
    if (!solved()) return;

    // Taken off before the delay, so that no press can light a lamp again while the switch-over is
    // pending.
    for (auto& sw : switches) offClick(sw, &MainBreakersPuzzle::onSwitchClick);
    FXSounds::doPlay("Sound1");
    runtime::Tween::delayedCall(0.5, [this] { switchOverToBackUp(); }, this);
}

// Two backs on whatever is open by then: the panel, then the closeup.
void MainBreakersPuzzle::switchOverToBackUp() {
    auto& room = scene();
    room.goBack();
    room.goBack();
    room.fadeInPowerState(*room.backup_power, 0.3);
    // a play of the room's: dropping the room cancels it and stops the loop
    FXSounds::delayedPlay(0.5, "CarEngine", 0, 1000, 0.6);
    if (main) main->TurnOffMain();
}

}  // namespace quorvel::rooms::room7
