#include "quorvel/rooms/Room1.h"

#include "quorvel/FXSounds.h"
#include "quorvel/Game.h"
#include "quorvel/rooms/room1/CloseupRoom1_2.h"
#include "quorvel/rooms/room1/CloseupRoom1_3.h"
#include "quorvel/rooms/room1/CloseupRoom1_5.h"
#include "quorvel/ui/IntroScreen.h"
#include "runtime/Library.h"
#include "runtime/Tween.h"

namespace quorvel::rooms {

RUNTIME_REGISTER_CLASS("quorvel.rooms.Room1", Room1);

using runtime::Event;
using runtime::MouseEvent;
using runtime::MovieClip;

Room1* Room1::_instance = nullptr;
bool Room1::disableHelp = true;

Room1::Room1() : Room("quorvel.rooms.Room1") {
    _instance = this;
    touchAvailable = false;
    roomId = 1;
    numCloseups = 5;
    clickablesFromButtons(5);
    carpet = child<MovieClip>("carpet");
    lupa1 = child<MovieClip>("lupa1");
    drawer2_open = child<MovieClip>("drawer2_open");
    drawer1_open = child<MovieClip>("drawer1_open");
    table_open = child<MovieClip>("table_open");
    door_open = child<MovieClip>("door_open");
    exposeBool("keyTaken", &keyTaken);
    init();
}

Room1::~Room1() {
    if (_instance == this) _instance = nullptr;
}

void Room1::resetStatics() {
    _instance = nullptr;
    disableHelp = true;
}

ui::IntroScreen* Room1::intro() { return Game::_instance ? Game::_instance->intro.get() : nullptr; }

void Room1::init() {
    Room::init();
    setVisible(true);
    setAlpha(0);
    carpet->setVisible(true);
    lupa1->setVisible(true);
    drawer2_open->setVisible(false);
    drawer1_open->setVisible(false);
    table_open->setVisible(false);
    door_open->setVisible(false);
    runtime::Tween::delayedCall(0.6, [this] { beginTutorial(); }, this);
    runtime::Tween::delayedCall(2, [this] { touchAvailable = true; }, this);
    clickables[0]->addEventListener(MouseEvent::MOUSE_DOWN, this, &Room1::onZoomClick);
    showMe();
}

void Room1::beginTutorial() {
    if (!Game::_instance || !Game::_instance->intro || Game::room.get() != this) return;
    Game::_instance->addChild(Game::_instance->intro);
    Game::_instance->intro->startTutorial();
}

void Room1::itemClicked(Event* e) {
    if (roomState == "over") return;
    Room::itemClicked(e);
}

void Room1::onZoomClick(Event*) {
    if (!touchAvailable || !interactionAvailable) return;
    auto* panel = intro();
    // a press that slips through before the tutorial asks for it would run the
    // stages ahead of the count; only the press the tutorial waits for counts
    if (!panel || panel->tutorialStage != 1) return;
    clickables[0]->removeEventListener(MouseEvent::MOUSE_DOWN, this, &Room1::onZoomClick);
    panel->actionsDone += 1;
    panel->onClick2(nullptr);
    panel->actionsDone += 1;
}

void Room1::tutorialAction(int count) {
    auto* panel = intro();
    if (!panel || panel->actionsDone != count) return;
    panel->actionsDone += 1;
    panel->onClick2(nullptr);
}

void Room1::goBack(Event* e) {
    FXSounds::doPlay("Click");
    if (auto* panel = intro()) {
        if (door_open->visible()) panel->onClick2(nullptr);
        if (panel->actionsDone == 4) {
            panel->actionsDone += 1;
            panel->onClick2(nullptr);
        }
    }
    auto drawers = std::dynamic_pointer_cast<room1::CloseupRoom1_2>(closeups.at(1));
    if (drawers && drawers->animation->visible()) {
        drawers->animation->setVisible(false);
        Room::goBack(e);
        return;
    }
    auto table = std::dynamic_pointer_cast<room1::CloseupRoom1_3>(closeups.at(2));
    auto locks = std::dynamic_pointer_cast<room1::CloseupRoom1_5>(closeups.at(4));
    if (table && locks)
        for (auto* view : {table->hint_closeup.get(), locks->code1.get(), locks->code2.get()})
            if (view->visible()) {
                view->setVisible(false);
                return;
            }
    Room::goBack(e);
}

}  // namespace quorvel::rooms
