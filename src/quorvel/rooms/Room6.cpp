#include "quorvel/rooms/Room6.h"

#include <initializer_list>

#include "quorvel/rooms/room6/CloseupRoom6_2.h"

namespace quorvel::rooms {

Room6::Room6() : Scene(4) { init(); }

void Room6::startState() {
    using Objects = std::initializer_list<runtime::DisplayObject*>;
    for (auto* shown : Objects{orange.get(), red.get(), blue.get(), console_puzzle.get(), door_closed.get()})
        shown->setVisible(true);
    for (auto* hidden : Objects{orange_front.get(), orange_back.get(), red_front.get(), red_back.get(), red_reg.get(),
                                blue_front.get(), blue_back.get(), blue_reg.get(), console_car_select.get(),
                                console_ignition.get(), light.get()})
        hidden->setVisible(false);
}

void Room6::itemClicked(runtime::Event* e) {
    auto* target = e ? dynamic_cast<runtime::DisplayObject*>(e->target) : nullptr;
    if (target && target->name() == "closeup_btn_4" && !carVisible[0] && !carVisible[1]) return;
    Scene::itemClicked(e);
}

// The two puzzles of the console are no layers: a back press with one of them up
// closes the console, and the puzzle is there again when it is reopened.
std::vector<BackLayer> Room6::backLayers() { return {closeup<room6::CloseupRoom6_2>(2).screw_closeup}; }

}  // namespace quorvel::rooms
