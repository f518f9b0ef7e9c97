/*
 * Runs one room from its entry to its exit. init() builds the closeups and attaches the clicks; a
 * press on a hot spot goes through itemClicked to openCloseup, and the back button undoes that
 * through goBack. roomReady ends the room: it replaces the view with a bitmap of itself, sets
 * roomState to "over" and starts the closing zoom, after which zoomDone drops the bitmap and moves
 * on to an interstitial or the next room. The entry and closing zooms share the field zoom, which
 * doZoom turns into scale and position.
 */
#include "quorvel/Room.h"

#include <cstdlib>

#include "quorvel/FXSounds.h"
#include "quorvel/Game.h"
#include "quorvel/Main.h"
#include "quorvel/ui/ChapterMenu.h"
#include "quorvel/ui/HowToPlay.h"
#include "quorvel/ui/IntroScreen.h"
#include "quorvel/ui/Inventory.h"
#include "quorvel/ui/MainMenu.h"
#include "quorvel/ui/MoreMenu.h"
#include "quorvel/ui/OptionsMenu.h"
#include "quorvel/ui/WalktroughScreen.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"

namespace quorvel {

using runtime::Event;
using runtime::MouseEvent;

Room* Room::currentInstance = nullptr;

Room::Room(const std::string& symbol) : runtime::MovieClip(symbol) {
    currentInstance = this;
    FXSounds::setScope(this);
    // showMe and roomReady tween zoom by the name given here, so the two must stay the same.
    exposeNumber("zoom", &zoom);
    exposeNumber("roomId", &roomId);
    exposeNumber("currentCloseup", &currentCloseup);
    exposeBool("touchAvailable", &touchAvailable);
    exposeBool("interactionAvailable", &interactionAvailable);
}

Room::~Room() {
    // A newer room has already put itself in currentInstance, and deleting the older one must not
    // clear that.
    if (currentInstance == this) currentInstance = nullptr;
    // a scene whose set-up failed was never dropped; later plays must not name it
    FXSounds::forgetScope(this);
}

void Room::clickablesFromButtons(int count) {
    clickables.clear();
    for (int k = 1; k <= count; ++k) clickables.push_back(child("closeup_btn_" + std::to_string(k)));
}

// roomId, numCloseups and clickables must be set before this runs: room 3 with two closeups asks
// the library for "quorvel.rooms.room3::CloseupRoom3_1" and "..._2", and only hot spots already in
// clickables get a listener.
void Room::init() {
    closeups.clear();
    ui::Inventory::enabled = true;
    auto& lib = runtime::Library::get();
    for (int k = 1; k <= numCloseups; ++k) {
        std::string n = std::to_string(roomId);
        closeups.push_back(lib.create("quorvel.rooms.room" + n + "::CloseupRoom" + n + "_" + std::to_string(k)));
        if (closeups.back()->name().empty()) closeups.back()->setName("closeups" + std::to_string(k));
    }
    for (auto& c : clickables) c->addEventListener(MouseEvent::MOUSE_DOWN, this, &Room::itemClicked);
    setVisible(true);
    if (roomId > 1) runtime::Tween::delayedCall(1, [this] { showText(); }, this);
}

void Room::showText() {
    // Called a second after init, when the player may have left; a room that is no longer
    // Game::room shows nothing.
    if (!Main::_instance || !Main::_instance->game || Game::room.get() != this) return;
    auto& intro = Main::_instance->game->intro;
    if (!intro) return;
    Main::_instance->game->addChild(intro);
    intro->showLevelStartText();
}

void Room::itemClicked(Event* e) {
    if (!interactionAvailable || !e) return;
    auto* target = dynamic_cast<runtime::DisplayObject*>(e->target);
    if (!target) return;
    const std::string& n = target->name();
    // "closeup_btn_" is 12 characters long, so "closeup_btn_3" gives k = 3 and opens index 2. A
    // suffix that is no number gives 0, and openCloseup turns down the resulting -1.
    if (n.find("closeup_btn") != std::string::npos && n.size() > 12) {
        int k = std::atoi(n.c_str() + 12);
        openCloseup(k - 1);
    }
}

void Room::openCloseup(int i) {
    if (!touchAvailable) return;
    if (i < 0 || i >= int(closeups.size())) return;
    addChild(closeups[i]);
    currentCloseup = i;
    addBackButton();
    FXSounds::doPlay("Click");
}

// Without closeFirst the new closeup lies over the open one, and a single goBack later removes
// both.
void Room::switchToCloseup(int i, bool closeFirst) {
    if (closeFirst) goBack();
    openCloseup(i);
}

void Room::showMe() {
    zoom = 1;
    zoomTween_ = runtime::Tween::to(this, 0.8, {{"zoom", 0}},
                                    {.ease = runtime::ease::quadOut,
                                     .onUpdate = [this] { doZoom(); },
                                     .onComplete = [this] { zoomDone2(); }});
}

void Room::doZoom(Event*) {
    double t = Game::targetScale;
    // With targetScale 1, zoom 1 gives a scale of about 1.67 and x of about -458; zoom 0 gives
    // scale 1 and x -175. The entry runs from the first to the second, the closing zoom the other
    // way.
    double s = t + zoom / 1.5;
    setScale(s);
    setAlpha(1);
    setX((s - 1) * -425 - 175);
    setY((s - 1) * (-325 * (1 - t)));
}

void Room::zoomDone2(Event*) {
    // Also ends the entry zoom, where there is normally no snapshot and nothing happens.
    if (snapshot_) {
        if (shot_) shot_->dispose();
        snapshot_->removeFromParent();
        snapshot_.reset();
        shot_.reset();
    }
}

void Room::roomReady(bool closeFirst) {
    FXSounds::doStop("OpenDoorSound");
    auto* main = Main::_instance;
    if (main) {
        if (main->game && main->game->intro) main->game->intro->setVisible(false);
        if (main->menu) main->menu->setVisible(false);
        if (main->options) main->options->setVisible(false);
        if (main->howToPlay) main->howToPlay->setVisible(false);
        if (main->walktrough) main->walktrough->setVisible(false);
        if (main->more) main->more->setVisible(false);
    }
    // With closeFirst the closeups go before the picture is taken, so it shows the bare room;
    // otherwise an open closeup stays in it.
    if (backBtn && closeFirst) goBack();
    else removeBackButton();

    shot_ = std::make_shared<runtime::BitmapData>(bdShotWidth, bdShotHeight, false, 0xff000000);
    // Must come before the children are hidden, or the picture would lack them. The snapshot is
    // added after that loop and so stays visible.
    shot_->draw(*this);
    for (auto& c : children()) c->setVisible(false);
    // the scene's own drawing is part of what the snapshot replaces
    graphics().clear();
    setLabel("");
    setImage("");
    snapshot_ = std::make_shared<runtime::Bitmap>(shot_, true);
    snapshot_->setName("snapshot");
    addChild(snapshot_);
    roomState = "over";
    FXSounds::doPlay("Success");
    // Only the first unfinished room counts: with curChapter 4, room 5 completes a chapter and a
    // replay of room 3 does not.
    if (main && roomId == main->gameInfo()["curChapter"].get<int>() + 1 && main->chapters)
        main->chapters->chapterComplete();
    zoom = 0;
    zoomTween_ = runtime::Tween::to(this, 0.8, {{"zoom", 1}},
                                    {.ease = runtime::ease::quadIn,
                                     .onUpdate = [this] { doZoom(); },
                                     .onComplete = [this] { zoomDone(); }});
    for (auto& c : clickables) c->removeEventListener(MouseEvent::MOUSE_DOWN, this, &Room::itemClicked);
}

bool Room::exitRoom(bool unfreezeInventory) {
    // roomReady sets this state, so a second call cannot start the sequence again.
    if (roomState == "over") return false;
    roomReady(false);
    // When this is skipped, the init() of the next room enables the inventory.
    if (unfreezeInventory) ui::Inventory::enabled = true;
    return true;
}

void Room::zoomDone(Event*) {
    zoomDone2();
    // Rooms 1 to 4 go straight on. When an interstitial is shown, its close reaches
    // Main::interstitialFinished instead.
    if (roomId >= 5 && Main::_instance && Main::_instance->showInterstitial()) return;
    if (Game::_instance) Game::_instance->gotoNextRoom();
}

void Room::addBackButton() {
    // A closeup opened over another finds a button already there; replacing it keeps just one on
    // Main.
    if (backBtn) removeBackButton();
    backBtn = runtime::Library::get().create("BackButton");
    backBtn->setName("backBtn");
    backBtn->setPosition(48 - Game::xAdjust / 2, Game::smallRatio ? 537 : 507);
    // The button hangs on Main, not on the room, so the room's zoom does not scale it and the
    // snapshot does not contain it.
    Main::_instance->addChild(backBtn);
    Main::backBtn = backBtn;
    backBtn->addEventListener(MouseEvent::MOUSE_DOWN, this, &Room::onBackPressed);
}

void Room::onBackPressed(Event* e) { goBack(e); }

void Room::removeBackButton() {
    if (backBtn) {
        // A failure while detaching is swallowed so that both references below are still cleared.
        try {
            backBtn->removeFromParent();
            backBtn->removeEventListener(MouseEvent::MOUSE_DOWN, this, &Room::onBackPressed);
        } catch (...) {
        }
    }
    Main::backBtn.reset();
    backBtn.reset();
}

void Room::goBack(Event*) {
    removeCloseups();
    removeBackButton();
}

void Room::removeCloseups() {
    // Closeups are only taken off the display; they stay in the vector and can be opened again by
    // the same index.
    for (auto& c : closeups)
        if (c && c->parent() == this) removeChild(c.get());
}

void Room::deactivateMe() { runtime::trace("room " + std::to_string(roomId) + " deactivated"); }
void Room::activateMe() { runtime::trace("room " + std::to_string(roomId) + " activated"); }

}  // namespace quorvel
