/*
 * Fits the play area to the screen and swaps room scenes. gotoNextRoom() counts up and calls
 * gotoRoom(), which drops the old scene, creates the class named after the number and restores the
 * stacking of strip and inventory. rooms and room are static and outlive a Game object, so a new
 * Game drops the scene its predecessor left.
 */
#include "quorvel/Game.h"

#include <algorithm>
#include <string>

#include "quorvel/FXSounds.h"
#include "quorvel/Main.h"
#include "quorvel/Room.h"
#include "quorvel/ui/ChapterMenu.h"
#include "quorvel/ui/EndScreen.h"
#include "quorvel/ui/IntroScreen.h"
#include "quorvel/ui/Inventory.h"
#include "runtime/Library.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"
#include "runtime/Trace.h"

namespace quorvel {

Game* Game::_instance = nullptr;
std::vector<std::shared_ptr<Room>> Game::rooms;
std::shared_ptr<Room> Game::room;
double Game::scale = 1;
double Game::xAdjust = 0;
bool Game::smallRatio = false;
double Game::targetScale = 1;
int Game::screenW = 0;
int Game::screenH = 0;

Game::Game() { _instance = this; }

Game::~Game() {
    // A newer Game may already have taken _instance, and must not lose it when an older one is
    // destroyed.
    if (_instance == this) _instance = nullptr;
}

void Game::resetStatics() {
    _instance = nullptr;
    rooms.clear();
    room.reset();
    scale = 1;
    xAdjust = 0;
    smallRatio = false;
    targetScale = 1;
    screenW = screenH = 0;
}

void Game::init() {
    if (inited) return;
    inited = true;
    inventory = std::make_shared<ui::Inventory>();
    inventory->setName("inventory");
    inventory->setPosition(0, 0);
    addChild(inventory);
    transparentBackground = runtime::Library::get().create("TransBG");
    transparentBackground->setName("transparentBackground");
    transparentBackground->setPosition(-220, 600);
    addChild(transparentBackground);
    calculateScale();
    // The 22 slots, 0 to 21, let a room number serve as the index.
    if (rooms.empty()) rooms.resize(NUMBER_OF_ROOMS + 2);
    intro = std::make_shared<ui::IntroScreen>();
    intro->setName("intro");
    intro->setVisible(false);
    intro->setX(-240 + xAdjust / 2);
    // The intro hangs on Main, not on this object, so Main::gotoGame() has to remove it itself.
    Main::_instance->addChild(intro);
}

void Game::calculateScale() {
    auto& dev = runtime::Runtime::get().device();
    // the device reports the usable screen in pixels (on iOS its bounds, elsewhere the immersive size)
    int w = dev.screenWidth, h = dev.screenHeight;
    if (h > w) std::swap(w, h);
    screenW = w;
    screenH = h;
    // The layout is 720 high: 1280x720 gives scale 1 and xAdjust 320, while 1024x768 gives 1.067
    // and 0, and its ratio of 1.33 sets smallRatio.
    scale = h / 720.0;
    xAdjust = w / scale - 960;
    if (Main::IS_TEST) xAdjust = 0;
    if (double(w) / h < 1.35) smallRatio = true;
    if (inventory) inventory->setX(inventory->x() + xAdjust / 2);
}

void Game::dropScene(const std::shared_ptr<Room>& scene) {
    if (!scene) return;
    // Each step has its own try, so one that throws does not keep the later ones or the cancelling
    // below from running.
    try { scene->removeBackButton(); } catch (...) {}
    try { scene->zoomDone2(); } catch (...) {}
    try { scene->removeFromParent(); } catch (...) {}
    // nothing a dropped room scheduled may run on
    scene->cancelSubtree();
    for (auto& c : scene->closeups)
        if (c) c->cancelSubtree();
    FXSounds::stopScope(scene.get());
}

void Game::gotoRoom(int n) {
    init();
    // Coming from gotoNextRoom(), currentRoom is already the new number, and the old scene is
    // found through room below.
    if (currentRoom > 0 && currentRoom < int(rooms.size())) {
        dropScene(rooms[currentRoom]);
        rooms[currentRoom].reset();
    }
    if (room) {
        dropScene(room);
        room.reset();
    }
    // slots of dropped scenes are never read again: let them go
    for (auto& r : rooms)
        if (r && !r->isAlive()) r.reset();
    currentRoom = n;
    auto scene = runtime::Library::get().createAs<Room>("quorvel.rooms.Room" + std::to_string(n));
    room = scene;
    if (n >= 0 && n < int(rooms.size())) rooms[n] = scene;
    scene->setName("room");
    addChild(scene);
    targetScale = smallRatio && (n == 2 || n == 5) ? 0.96 : 1;
    scene->setX(-175);
    // addChild() put the scene on top; the strip goes over it and the inventory over the strip.
    transparentBackground->bringToFront();
    inventory->bringToFront();
    if (auto shadow = inventory->findChild<runtime::DisplayObject>("shadow")) {
        shadow->setMouseEnabled(false);
        if (auto* c = dynamic_cast<runtime::Container*>(shadow.get())) c->setMouseChildren(false);
    }
    transparentBackground->setMouseEnabled(false);
    if (auto* c = dynamic_cast<runtime::Container*>(transparentBackground.get())) c->setMouseChildren(false);
    inventory->roomNum->setText(std::to_string(n));
    // With xAdjust 320 this is -300 inside an inventory that calculateScale() moved right by 160,
    // so -140 in the game, which is 20 to the right of -xAdjust / 2.
    inventory->roomNum->setX(20 - xAdjust);
    inventory->numbg->setX(20 - xAdjust);
    inventory->moreGames->setX(76 - xAdjust);
    if (ui::ChapterMenu::_instance) ui::ChapterMenu::_instance->initChapter(n - 1);
}

void Game::gotoNextRoom() {
    int n = ++currentRoom;
    // Reached after room 20, when currentRoom becomes 21. The last scene is not dropped here; the
    // next gotoRoom() does that.
    if (n == NUMBER_OF_ROOMS + 1) {
        if (intro) intro->setVisible(false);
        Main::_instance->end->setVisible(true);
        inventory->clearAll();
        inventory->setVisible(false);
        // the end screen and the menus are seen through the game: its strip must not darken them
        if (transparentBackground) transparentBackground->setVisible(false);
        ui::Inventory::enabled = true;
        return;
    }
    inventory->setVisible(true);
    inventory->clearAll();
    ui::Inventory::enabled = true;
    gotoRoom(n);
}

void Game::menuOpened() {
    try {
        if (room) room->deactivateMe();
    } catch (...) {
    }
}

void Game::menuClosed() {
    try {
        if (room) room->activateMe();
    } catch (...) {
    }
}

}  // namespace quorvel
