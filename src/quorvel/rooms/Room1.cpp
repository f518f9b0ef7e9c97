/*
 * Sets up the first room and ties its presses to the tutorial in the narrator panel. Two delayed
 * calls from startState() first bring up the panel, then open the room to touch. After that
 * onZoomClick(), tutorialAction() and goBack() compare the panel's tutorialStage or actionsDone
 * with an expected value before they raise the count.
 */
#include "quorvel/rooms/Room1.h"

#include "quorvel/Game.h"
#include "quorvel/rooms/room1/CloseupRoom1_2.h"
#include "quorvel/rooms/room1/CloseupRoom1_3.h"
#include "quorvel/rooms/room1/CloseupRoom1_5.h"
#include "quorvel/ui/IntroScreen.h"
#include "runtime/Tween.h"

namespace quorvel::rooms {

bool Room1::disableHelp = true;

Room1::Room1() : Scene(5) {
    touchAvailable = false;
    exposeBool("keyTaken", &keyTaken);
    init();
}

void Room1::resetStatics() {
    // Statics outlive the room object, so a fresh start has to reset them by hand.
    _instance = nullptr;
    disableHelp = true;
}

ui::IntroScreen* Room1::intro() { return Game::_instance ? Game::_instance->intro.get() : nullptr; }

void Room1::startState() {
    carpet->setVisible(true);
    lupa1->setVisible(true);
    drawer2_open->setVisible(false);
    drawer1_open->setVisible(false);
    table_open->setVisible(false);
    door_open->setVisible(false);
    runtime::Tween::delayedCall(0.6, [this] { beginTutorial(); }, this);
    runtime::Tween::delayedCall(2, [this] { touchAvailable = true; }, this);
    onPress(clickables[0], &Room1::onZoomClick);
}

void Room1::beginTutorial() {
    // The call comes 0.6 s late, by which time the game, its panel or the current room may have
    // gone or changed.
    if (!Game::_instance || !Game::_instance->intro || Game::room.get() != this) return;
    Game::_instance->addChild(Game::_instance->intro);
    Game::_instance->intro->startTutorial();
}

void Room1::onZoomClick() {
    if (!touchAvailable || !interactionAvailable) return;
    auto* panel = intro();
    // a press that slips through before the tutorial asks for it would run the
    // stages ahead of the count; only the press the tutorial waits for counts
    if (!panel || panel->tutorialStage != 1) return;
    // Unhooked before the panel hears of the press, so a further one can't raise the count again.
    offPress(clickables[0], &Room1::onZoomClick);
    panel->actionsDone += 1;
    panel->onClick2(nullptr);
    panel->actionsDone += 1;
}

void Room1::tutorialAction(int count) {
    auto* panel = intro();
    // A report made early, late or twice fails this test: with count 3, the first raises
    // actionsDone to 4 and a repeat no longer matches.
    if (!panel || panel->actionsDone != count) return;
    panel->actionsDone += 1;
    panel->onClick2(nullptr);
}

// The tutorial hears every back; then the reward animation, the code view and
// the lock panels close before the closeup does.
void Room1::goBack(runtime::Event* e) {
    FXSounds::doPlay("Click");
    if (auto* panel = intro()) {
        if (door_open->visible()) panel->onClick2(nullptr);
        if (panel->actionsDone == 4) {
            panel->actionsDone += 1;
            panel->onClick2(nullptr);
        }
    }
    auto& drawers = closeup<room1::CloseupRoom1_2>(2);
    if (drawers.animation->visible()) {
        drawers.animation->setVisible(false);
        // Unlike the panels below, the animation doesn't use up the press, which still goes on to
        // Room::goBack.
        Room::goBack(e);
        return;
    }
    auto& locks = closeup<room1::CloseupRoom1_5>(5);
    for (auto* view : {closeup<room1::CloseupRoom1_3>(3).hint_closeup.get(), locks.code1.get(), locks.code2.get()})
        if (view->visible()) {
            view->setVisible(false);
            return;
        }
    Room::goBack(e);
}

}  // namespace quorvel::rooms
