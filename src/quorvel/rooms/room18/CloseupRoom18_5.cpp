/*
 * Takes the hangar door's panel through screws, cover and line pattern to the open door. The
 * fourth screw arms the cover, and taking the cover away darkens the lines and arms their buttons.
 * Each button press tests the whole pattern, and a match opens the door and ends the input.
 */
#include "quorvel/rooms/room18/CloseupRoom18_5.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room18.h"
#include "quorvel/rooms/room18/CloseupRoom18_4.h"

namespace quorvel::rooms::room18 {

using ui::Inventory;

CloseupRoom18_5::CloseupRoom18_5() {
    exposeNumber("counter", &counter);
    door_open->setVisible(false);
    for (auto& s : screws) onPress(s, &CloseupRoom18_5::onScrew);
}

void CloseupRoom18_5::onScrew(runtime::Event* e) {
    if (Inventory::isSelected("Room18Tool")) {
        for (auto& s : screws) {
            if (e->currentTarget != s.get()) continue;
            FXSounds::doPlay("MetalRotate");
            s->setVisible(false);
            // A screw loses its press as it goes, so counter rises once for each and meets SCREWS
            // on a single press.
            offPress(s, &CloseupRoom18_5::onScrew);
            ++counter;
        }
    }
    if (counter == SCREWS) {
        Inventory::removeType("Room18Tool");
        onPress(cover, &CloseupRoom18_5::removeCover);
    }
}

void CloseupRoom18_5::removeCover() {
    offPress(cover, &CloseupRoom18_5::removeCover);
    FXSounds::doPlay("MetalDrop");
    cover->setVisible(false);
    scene().cover->setVisible(false);
    // whatever showed behind the cover, the panel starts dark
    for (auto& l : lines) l->setVisible(false);
    for (auto& b : buttons) onPress(b, &CloseupRoom18_5::onLineButton);
}

void CloseupRoom18_5::onLineButton(runtime::Event* e) {
    for (int i = 0; i < LINES; ++i) {
        if (e->currentTarget != buttons[i].get()) continue;
        FXSounds::doPlay("Buttons");
        lines[i]->setVisible(!lines[i]->visible());
        // The pattern has 13 lit lines, so from the dark panel it takes at least 13 presses.
        if (patternHolds()) openDoor();
        return;
    }
}

bool CloseupRoom18_5::patternHolds() const {
    // A lit line that should be dark fails the test as well.
    for (int i = 0; i < LINES; ++i)
        if (lines[i]->visible() != PATTERN[i]) return false;
    return true;
}

void CloseupRoom18_5::openDoor() {
    // Set before checkComplete below, so that doorOpen() already answers true there.
    doorOpen_ = true;
    FXSounds::doPlay("Servo_Lift");
    for (auto& b : buttons) offPress(b, &CloseupRoom18_5::onLineButton);
    door_open->setVisible(true);
    scene().door_closed->setVisible(false);
    scene().closeup<CloseupRoom18_4>(4).door_closed->setVisible(false);
    scene().checkComplete();
}

}  // namespace quorvel::rooms::room18
