/*
 * Hides the open door and puzzle2 at the start, calls roomReady() for a click on the open door,
 * and sends the back button from a closeup to the one above it.
 */
#include "quorvel/rooms/Room10.h"

#include "quorvel/rooms/room10/BoxCirclesPuzzle.h"
#include "quorvel/rooms/room10/CloseupRoom10_6.h"
#include "quorvel/ui/Inventory.h"

namespace quorvel::rooms {

Room10::Room10() : Scene(10) {
    clickables.push_back(doorOpen);
    init();
}

void Room10::startState() {
    doorOpen->setVisible(false);
    puzzle2->setVisible(false);
    // the sliding blocks are laid out in the game's coordinates
    closeups[3]->setX(175);
    for (auto& slot : talisman) slot->gotoAndStop(4);
}

void Room10::itemClicked(runtime::Event* e) {
    if (roomState == "over") return;
    // The scene handles the click first; what follows concerns the open door alone.
    Scene::itemClicked(e);
    auto* target = e ? dynamic_cast<runtime::DisplayObject*>(e->target) : nullptr;
    if (!interactionAvailable || !target || target->name() != "doorOpen") return;
    roomReady();
    ui::Inventory::enabled = true;
}

void Room10::goBack(runtime::Event* e) {
    FXSounds::doPlay("Click");
    auto& container = closeup<room10::CloseupRoom10_6>(6);
    // currentCloseup counts from 0, so 5 is closeup 6; its puzzle closes first and takes the whole
    // press.
    if (currentCloseup == 5 && container.puzzle->visible()) {
        container.puzzle->setVisible(false);
        return;
    }
    // The labels count from 1: with currentCloseup 3, case 4 switches to index 2, which is closeup
    // 3.
    switch (currentCloseup + 1) {
        case 4: switchToCloseup(2, false); break;
        case 8: switchToCloseup(6, false); break;
        case 9: switchToCloseup(1, false); break;
        case 3:
        case 5:
        case 6:
        case 7: switchToCloseup(0, false); break;
        default: Room::goBack(e);
    }
}

}  // namespace quorvel::rooms
