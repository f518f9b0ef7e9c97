/*
 * Runs the valve board in two stages: each socket takes a valve from the inventory, and with both
 * filled puzzleActive lets the four valves turn. Every turn is tested against the goal, and
 * success is passed on through the owner's valveComplete flag.
 */
#include "quorvel/rooms/room9/ValvePuzzle.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/room9/CloseupRoom9_4.h"

namespace quorvel::rooms::room9 {

using ui::Inventory;

ValvePuzzle::ValvePuzzle(CloseupRoom9_4* owner) : Overlay(owner) {
    exposeBool("puzzleActive", &puzzleActive);
    for (int k = 0; k < VALVES; ++k) {
        // The drawn angle is rounded to a quarter turn and shown again, so the picture and the
        // exact count agree from the start.
        turns_[k] = QuarterTurns::of(valves[k]->rotation());
        turns_[k].show(*valves[k]);
        onClick(valves[k], &ValvePuzzle::onValveClick);
    }
    valves[0]->setVisible(false);
    valves[3]->setVisible(false);
    onClick(btn_v1, &ValvePuzzle::onSocketClick);
    onClick(btn_v2, &ValvePuzzle::onSocketClick);
}

void ValvePuzzle::onSocketClick(runtime::Event* e) {
    // either valve fits either socket
    std::string type = Inventory::getSelectedType();
    if (type != "ItemValve1Room9" && type != "ItemValve2Room9") return;
    bool first = e && e->currentTarget == btn_v1.get();
    if (!first && !(e && e->currentTarget == btn_v2.get())) return;
    auto& socket = first ? btn_v1 : btn_v2;
    FXSounds::doPlay("MetalRotate");
    offClick(socket, &ValvePuzzle::onSocketClick);
    socket->setVisible(false);
    // btn_v1 fills index 0, which is v1, and btn_v2 fills index 3, which is v4; the owner's pin1
    // and pin4 follow.
    valves[first ? 0 : 3]->setVisible(true);
    if (main) (first ? main->pin1 : main->pin4)->setVisible(true);
    Inventory::removeType(type);
    if (valves[0]->visible() && valves[3]->visible()) puzzleActive = true;
}

void ValvePuzzle::onValveClick(runtime::Event* e) {
    if (!puzzleActive || !e) return;
    for (int k = 0; k < VALVES; ++k) {
        if (e->currentTarget != valves[k].get()) continue;
        FXSounds::doPlay("MetalRotate");
        turns_[k].turn(1);
        turns_[k].show(*valves[k]);
        checkGoal();
        return;
    }
}

// Runs only after a turn. Clicks add 90 degrees one way, so a valve at 0 reaches a goal of -90 in
// three: 90, 180, -90.
void ValvePuzzle::checkGoal() {
    for (int k = 0; k < VALVES; ++k)
        if (turns_[k].degrees() != goal[k]) return;
    FXSounds::doPlay("TechnoMulti");
    for (auto& v : valves) offClick(v, &ValvePuzzle::onValveClick);
    puzzleActive = false;
    if (main) main->valveComplete = true;
}

}  // namespace quorvel::rooms::room9
