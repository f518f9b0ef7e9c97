/*
 * Hides the later-state clips, hooks the exit door to roomComplete() and handles back presses in
 * three tiers. With a back layer visible, the press goes to the scene. Failing that, a tablet
 * overlay in the open closeup is dismissed by dropping the inventory selection; otherwise the
 * scene takes the press after all.
 */
#include "quorvel/rooms/Room14.h"

#include "quorvel/rooms/room14/CloseupRoom14_1.h"
#include "quorvel/rooms/room14/CloseupRoom14_2.h"
#include "quorvel/rooms/room14/CloseupRoom14_4.h"
#include "quorvel/rooms/room14/CloseupRoom14_5.h"
#include "quorvel/rooms/room14/SquarePuzzle.h"
#include "quorvel/ui/Inventory.h"

namespace quorvel::rooms {

using namespace room14;

Room14::Room14() : Scene(5) { init(); }

void Room14::startState() {
    for (auto* c : {door_open.get(), plant_cut.get(), glass_off.get(), drawer_open.get(), no_container.get()})
        c->setVisible(false);
    // the door is the scene's own, not one of the framework's hot spots
    onPress(exit_btn, &Room14::roomComplete);
}

void Room14::roomComplete() {
    // A press before the container is taken does nothing.
    if (closeup<CloseupRoom14_1>(1).room14Complete) exitRoom();
}

std::vector<BackLayer> Room14::backLayers() {
    auto& c1 = closeup<CloseupRoom14_1>(1);
    auto& c2 = closeup<CloseupRoom14_2>(2);
    return {c1.microscope_puzzle, c2.sqrPuzzle, c2.drawer_closeup};
}

bool Room14::tabletShownInOpenCloseup() {
    // currentCloseup counts from 0, so 3 is closeup 4; an overlay left visible in a closeup that
    // isn't open doesn't count.
    return (closeup<CloseupRoom14_4>(4).tablet_puzzle->visible() && currentCloseup == 3) ||
           (closeup<CloseupRoom14_5>(5).tablet_puzzle2->visible() && currentCloseup == 4);
}

void Room14::goBack(runtime::Event* e) {
    // Layers are tested before the tablet, so a press meant for a layer doesn't reach
    // deselectItem() below.
    for (auto& layer : backLayers())
        if (layer.view && layer.view->visible()) return Scene::goBack(e);
    if (tabletShownInOpenCloseup()) {
        // letting go of the tablet is what closes its overlay, on the next frame
        FXSounds::doPlay("Click");
        ui::Inventory::deselectItem();
        return;
    }
    Scene::goBack(e);
}

}  // namespace quorvel::rooms
