/*
 * Handles the ignition, the rope and the compass as three independent steps, which can be done in
 * any order as far as this code goes. Each finished step updates the clips here and their
 * counterparts in the scene, then calls completeSoon. Handlers come off once their step is done,
 * so no step is reported twice by its button.
 */
#include "quorvel/rooms/room19/CloseupRoom19_1.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room19.h"
#include "quorvel/rooms/room19/CompassPuzzle.h"

namespace quorvel::rooms::room19 {

using ui::Inventory;

CloseupRoom19_1::CloseupRoom19_1() {
    // These clips show later states, so they start hidden; insertKey, startEngine and compassSet
    // reveal some of them.
    for (auto* c : {key_closeup.get(), key_off.get(), key_on.get(), ignition_key_off.get(), ignition_key_on.get(),
                    engine_on.get(), steering_unlocked.get(), route_set.get(), lever_on.get(), puzzle_end.get()})
        c->setVisible(false);
    compassPzl = addOverlay<CompassPuzzle>("compassPzl");

    onPress(compass_puzzle_btn, &CloseupRoom19_1::showCompass);
    onPress(key_closeup_btn, &CloseupRoom19_1::showKeyCloseup);
    onPress(key_btn, &CloseupRoom19_1::insertKey);
    onPress(rope_btn, &CloseupRoom19_1::cutRope);
}

void CloseupRoom19_1::showCompass() {
    compassPzl->setVisible(true);
    FXSounds::doPlay("Click");
}

void CloseupRoom19_1::showKeyCloseup() {
    key_closeup->setVisible(true);
    FXSounds::doPlay("Click");
}

void CloseupRoom19_1::insertKey() {
    // Without the key selected the press does nothing and the handler stays, so the player can try
    // again.
    if (!Inventory::isSelected("room19Key")) return;
    key_off->setVisible(true);
    ignition_key_off->setVisible(true);
    scene().ignition_key->setVisible(true);
    FXSounds::doPlay("Film");
    Inventory::removeType("room19Key");
    // The button passes from inserting to turning, so the engine takes a second press and cannot
    // start before the key is in.
    offPress(key_btn, &CloseupRoom19_1::insertKey);
    onPress(key_btn, &CloseupRoom19_1::startEngine);
}

// The key turns whatever the player holds.
void CloseupRoom19_1::startEngine() {
    offPress(key_btn, &CloseupRoom19_1::startEngine);
    key_off->setVisible(false);
    ignition_key_off->setVisible(false);
    key_on->setVisible(true);
    ignition_key_on->setVisible(true);
    engine_on->setVisible(true);
    scene().engine_on->setVisible(true);
    FXSounds::doPlay("CarStart");
    scene().completeSoon();
}

void CloseupRoom19_1::cutRope() {
    // Selecting the knife is the sole condition: the rope can be cut before the engine runs.
    if (!Inventory::isSelected("room19Knife")) return;
    offPress(rope_btn, &CloseupRoom19_1::cutRope);
    rope->setVisible(false);
    scene().rope->setVisible(false);
    FXSounds::doPlay("Film");
    Inventory::removeType("room19Knife");
    scene().completeSoon();
}

// Closes the puzzle before the route appears, since there is no further use for it in this step.
void CloseupRoom19_1::compassSet() {
    compassPzl->setVisible(false);
    route_set->setVisible(true);
    scene().route_set->setVisible(true);
    FXSounds::doPlay("Click");
    scene().completeSoon();
}

}  // namespace quorvel::rooms::room19
