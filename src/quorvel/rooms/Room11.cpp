#include "quorvel/rooms/Room11.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/room11/CloseupRoom11_1.h"
#include "quorvel/rooms/room11/ElectricPuzzle.h"
#include "quorvel/rooms/room11/PowerPuzzle.h"
#include "runtime/Library.h"

namespace quorvel::rooms {

RUNTIME_REGISTER_CLASS("quorvel.rooms.Room11", Room11);

Room11* Room11::_instance = nullptr;

Room11::Room11() : Room("quorvel.rooms.Room11") {
    _instance = this;
    trunk_open = child<runtime::MovieClip>("trunk_open");
    hose_on = child<runtime::MovieClip>("hose_on");
    bucket_acid = child<runtime::MovieClip>("bucket_acid");
    bucket_water = child<runtime::MovieClip>("bucket_water");
    door_closed = child<runtime::MovieClip>("door_closed");
    roomId = 11;
    numCloseups = 5;
    clickablesFromButtons(5);
    init();
}

Room11::~Room11() {
    if (_instance == this) _instance = nullptr;
}

void Room11::init() {
    setVisible(true);
    Room::init();
    setAlpha(0);
    bucket_acid->setVisible(false);
    hose_on->setVisible(false);
    trunk_open->setVisible(false);
    showMe();
}

void Room11::itemClicked(runtime::Event* e) {
    if (roomState == "over") return;
    Room::itemClicked(e);
}

void Room11::goBack(runtime::Event* e) {
    FXSounds::doPlay("Click");
    if (auto* c1 = closeups.empty() ? nullptr : dynamic_cast<room11::CloseupRoom11_1*>(closeups[0].get())) {
        runtime::DisplayObject* layers[] = {c1->powerPuzzle.get(), c1->cage_closeup.get(), c1->electricPuzzle.get(),
                                            c1->panel_closeup.get(), c1->moskvich_closeup.get()};
        for (auto* layer : layers)
            if (layer && layer->visible()) {
                layer->setVisible(false);
                return;
            }
    }
    Room::goBack(e);
}

}  // namespace quorvel::rooms
