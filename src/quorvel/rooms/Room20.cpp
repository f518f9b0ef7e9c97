#include "quorvel/rooms/Room20.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/room20/ChemicalPuzzle.h"
#include "quorvel/rooms/room20/CloseupRoom20_1.h"
#include "quorvel/rooms/room20/CloseupRoom20_2.h"
#include "quorvel/rooms/room20/CloseupRoom20_3.h"
#include "quorvel/rooms/room20/CloseupRoom20_4.h"
#include "quorvel/rooms/room20/CloseupRoom20_5.h"
#include "quorvel/rooms/room20/InjectorPuzzle.h"
#include "quorvel/rooms/room20/UnlockPuzzle.h"
#include "runtime/Library.h"

namespace quorvel::rooms {

RUNTIME_REGISTER_CLASS("quorvel.rooms.Room20", Room20);

using runtime::MovieClip;

Room20* Room20::_instance = nullptr;

Room20::Room20() : Room("quorvel.rooms.Room20") {
    _instance = this;
    exposeBool("chemicalsConnected", &chemicalsConnected);
    scissors = child<MovieClip>("scissors");
    door_closed = child<MovieClip>("door_closed");
    door_locked = child<MovieClip>("door_locked");
    sample_bottle = child<MovieClip>("sample_bottle");
    box_cover = child<MovieClip>("box_cover");
    tablet_hint = child<MovieClip>("tablet_hint");
    magnifier = child<MovieClip>("magnifier");
    bottles_hanging = child<MovieClip>("bottles_hanging");
    no_bottle = child<MovieClip>("no_bottle");
    fridge_closed = child<MovieClip>("fridge_closed");
    bottles_fridge = child<MovieClip>("bottles_fridge");
    machine_closed = child<MovieClip>("machine_closed");
    door_unlocked = child<MovieClip>("door_unlocked");
    sample_in = child<MovieClip>("sample_in");
    machine_with_sample = child<MovieClip>("machine_with_sample");
    for (int k = 1; k <= 10; ++k) hoses[k - 1] = child<MovieClip>("h" + std::to_string(k));
    roomId = 20;
    numCloseups = 5;
    clickablesFromButtons(5);
    init();
}

Room20::~Room20() {
    if (_instance == this) _instance = nullptr;
}

void Room20::init() {
    setVisible(true);
    Room::init();
    setAlpha(0);
    for (auto* c : {sample_in.get(), tablet_hint.get(), bottles_hanging.get(), door_unlocked.get(),
                    machine_with_sample.get()})
        c->setVisible(false);
    for (auto& hose : hoses) hose->setVisible(false);
    for (int k = 8; k <= 10; ++k) h(k).setVisible(true);
    showMe();
}

void Room20::itemClicked(runtime::Event* e) {
    if (roomState == "over") return;
    Room::itemClicked(e);
}

void Room20::goBack(runtime::Event* e) {
    FXSounds::doPlay("Click");
    auto& c3 = closeup3();
    runtime::DisplayObject* layers[] = {closeup1().unlockPzl.get(), closeup2().tablet_puzzle.get(),
                                        c3.hint_closeup.get(),       c3.injPzl.get(),
                                        c3.chemPzl.get(),            closeup4().fridge_lock.get()};
    for (auto* layer : layers) {
        if (layer->visible()) {
            layer->setVisible(false);
            return;
        }
    }
    Room::goBack(e);
}

template <class T>
static T& closeupAs(const Room20& r, int k) {
    auto* c = dynamic_cast<T*>(r.closeups.at(k - 1).get());
    if (!c) throw runtime::DisplayError("room 20: closeup " + std::to_string(k) + " is not the room's own");
    return *c;
}

room20::CloseupRoom20_1& Room20::closeup1() const { return closeupAs<room20::CloseupRoom20_1>(*this, 1); }
room20::CloseupRoom20_2& Room20::closeup2() const { return closeupAs<room20::CloseupRoom20_2>(*this, 2); }
room20::CloseupRoom20_3& Room20::closeup3() const { return closeupAs<room20::CloseupRoom20_3>(*this, 3); }
room20::CloseupRoom20_4& Room20::closeup4() const { return closeupAs<room20::CloseupRoom20_4>(*this, 4); }
room20::CloseupRoom20_5& Room20::closeup5() const { return closeupAs<room20::CloseupRoom20_5>(*this, 5); }

}  // namespace quorvel::rooms
