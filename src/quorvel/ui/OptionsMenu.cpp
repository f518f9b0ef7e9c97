/*
 * Runs the options screen: two sound switches and the buttons that lead to the other screens held
 * by Main. Each switch is a pair of buttons with one visible at a time, and its handler reads the
 * current state from the "off" button. A switch change is applied to the sound, written to the
 * game info and saved. The navigation handlers differ in what they hide: some screens open over
 * this one, while chapters and the main menu replace it.
 */
#include "quorvel/ui/OptionsMenu.h"

#include "quorvel/FXSounds.h"
#include "quorvel/Game.h"
#include "quorvel/Main.h"
#include "quorvel/Room.h"
#include "quorvel/ui/ChapterMenu.h"
#include "quorvel/ui/HowToPlay.h"
#include "quorvel/ui/MainMenu.h"
#include "quorvel/ui/MoreMenu.h"
#include "quorvel/ui/WalktroughScreen.h"

namespace quorvel::ui {

using runtime::Event;
using runtime::MouseEvent;

namespace {
// Shown above everything else on the root, whatever lies open there.
void showOnTop(runtime::DisplayObject& screen) {
    screen.setVisible(true);
    screen.bringToFront();
}
}  // namespace

OptionsMenu::OptionsMenu() : runtime::MovieClip("quorvel.ui.OptionsMenu") {
    soundsBtn = child("soundsBtn");
    soundsOffBtn = child("soundsOffBtn");
    musicOnBtn = child("musicOnBtn");
    musicOffBtn = child("musicOffBtn");
    chaptersBtn = child("chaptersBtn");
    menuBtn = child("menuBtn");
    walktroughsBtn = child("walktroughsBtn");
    howToPlayBtn = child("howToPlayBtn");
    moreBtn = child("moreBtn");
    rateBtn = child("rateBtn");
    backBtn = child("backBtn");
    addEventListener(Event::ADDED_TO_STAGE, this, &OptionsMenu::onAdded);
}

void OptionsMenu::onAdded(Event*) {
    removeEventListener(Event::ADDED_TO_STAGE, this, &OptionsMenu::onAdded);
    // Both switches start in the "on" state. The handlers flip the two buttons of a pair together,
    // so exactly one of each must be visible from here on.
    soundsOffBtn->setVisible(false);
    musicOffBtn->setVisible(false);
    moreBtn->setVisible(true);
    // Both buttons of a pair share a handler, because a click on whichever is showing means
    // "change over".
    for (auto& b : {soundsBtn, soundsOffBtn}) b->addEventListener(MouseEvent::CLICK, this, &OptionsMenu::onSoundsBtn);
    for (auto& b : {musicOnBtn, musicOffBtn}) b->addEventListener(MouseEvent::CLICK, this, &OptionsMenu::onMusicBtn);
    chaptersBtn->addEventListener(MouseEvent::CLICK, this, &OptionsMenu::onChaptersBtn);
    menuBtn->addEventListener(MouseEvent::CLICK, this, &OptionsMenu::onMenuBtn);
    walktroughsBtn->addEventListener(MouseEvent::CLICK, this, &OptionsMenu::onWalktroughsBtn);
    howToPlayBtn->addEventListener(MouseEvent::CLICK, this, &OptionsMenu::onHowToPlayBtn);
    moreBtn->addEventListener(MouseEvent::CLICK, this, &OptionsMenu::onMoreBtn);
    rateBtn->addEventListener(MouseEvent::CLICK, this, &OptionsMenu::onRateBtn);
    backBtn->addEventListener(MouseEvent::CLICK, this, &OptionsMenu::onBackBtn);
}

void OptionsMenu::onSoundsBtn(Event*) {
    auto& info = Main::_instance->gameInfo();
    // A visible "off" button means effects are off now, so the click turns them on. This must be
    // read before the buttons swap below. With effects on, the button is hidden, so turnOn is
    // false, the master volume becomes 0, 0 is stored and the "off" button appears.
    bool turnOn = soundsOffBtn->visible();
    FXSounds::setMasterVolume(turnOn ? 1 : 0);
    info["effects"] = turnOn ? 1 : 0;
    // the master level reaches the music too: put it back as its own switch says
    FXSounds::setVol("Melo", musicOffBtn->visible() ? 0 : 1);
    soundsOffBtn->setVisible(!soundsOffBtn->visible());
    soundsBtn->setVisible(!soundsBtn->visible());
    // Saved after the new value is in the game info, so that the stored data includes it.
    Main::_instance->saveData();
    // after the change, so switching effects off clicks silently
    FXSounds::doPlay("Click");
}

void OptionsMenu::onMusicBtn(Event*) {
    auto& info = Main::_instance->gameInfo();
    bool turnOn = musicOffBtn->visible();
    // Acts on the "Melo" volume alone and leaves the master level as the effects switch set it.
    // The effects handler later reads musicOffBtn to restore this volume, so the pair must keep
    // matching it.
    FXSounds::setVol("Melo", turnOn ? 1 : 0);
    info["music"] = turnOn ? 1 : 0;
    musicOffBtn->setVisible(!musicOffBtn->visible());
    musicOnBtn->setVisible(!musicOnBtn->visible());
    Main::_instance->saveData();
    FXSounds::doPlay("Click");
}

void OptionsMenu::onChaptersBtn(Event*) {
    auto* main = Main::_instance;
    // The main menu is hidden as well, since this screen can be opened from there.
    main->menu->setVisible(false);
    setVisible(false);
    showOnTop(*main->chapters);
    // the carousel keeps its focus: the chapter being played, when a room is open
    main->chapters->resetChapters();
    FXSounds::doPlay("Click");
}

void OptionsMenu::onMenuBtn(Event*) {
    auto* main = Main::_instance;
    main->menu->setVisible(true);
    setVisible(false);
    // Without a game there is no room to tidy up, and the chapter screen is left as it is. With
    // one, the room's back button is removed, the chapter screen is set to the saved chapter and
    // the game is hidden but not destroyed.
    if (main->game) {
        if (Game::room) Game::room->removeBackButton();
        main->chapters->initChapter(main->gameInfo()["curChapter"].get<int>());
        main->game->setVisible(false);
    }
    FXSounds::doPlay("Click");
}

void OptionsMenu::onWalktroughsBtn(Event*) {
    auto* main = Main::_instance;
    // This screen stays visible underneath, so hiding the one on top brings the player back to the
    // options. The how-to-play and more-games handlers below work the same way.
    showOnTop(*main->walktrough);
    main->chapters->resetChapters();
    FXSounds::doPlay("Click");
}

void OptionsMenu::onHowToPlayBtn(Event*) {
    showOnTop(*Main::_instance->howToPlay);
    FXSounds::doPlay("Click");
}

void OptionsMenu::onMoreBtn(Event*) {
    showOnTop(*Main::_instance->more);
    FXSounds::doPlay("Click");
}

// The store page opens silently.
void OptionsMenu::onRateBtn(Event* e) { Main::_instance->rateNowClick(e); }

void OptionsMenu::onBackBtn(Event*) {
    setVisible(false);
    // The game, if there is one, is told after this screen has been hidden. The other handlers
    // here that hide the screen do not make this call.
    if (Game::_instance) Game::_instance->menuClosed();
    FXSounds::doPlay("Click");
}

}  // namespace quorvel::ui
