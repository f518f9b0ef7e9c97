/*
 * Runs the main menu: its buttons show the chapter, options and more-games screens held by Main,
 * and a tile advertises another game. The constructor looks up the buttons, and their listeners
 * are attached once the menu reaches the stage. The tile is filled separately through showOutNow,
 * which loads a picture asynchronously and hands it to showPicture if no later request has been
 * made meanwhile.
 */
#include "quorvel/ui/MainMenu.h"

#include <algorithm>

#include "quorvel/ExternalLinks.h"
#include "quorvel/FXSounds.h"
#include "quorvel/Main.h"
#include "quorvel/Settings.h"
#include "quorvel/ui/ChapterMenu.h"
#include "quorvel/ui/MoreGamesLoader.h"
#include "quorvel/ui/MoreMenu.h"
#include "quorvel/ui/OptionsMenu.h"
#include "runtime/Raster.h"
#include "runtime/Runtime.h"
#include "runtime/Trace.h"

namespace quorvel::ui {

using runtime::Event;
using runtime::MouseEvent;

MainMenu* MainMenu::_instance = nullptr;


MainMenu::MainMenu() : runtime::MovieClip("quorvel.ui.MainMenu") {
    _instance = this;
    playBtn = child("playBtn");
    optionsBtn = child("optionsBtn");
    moreBtn = child("moreBtn");
    featuredGame = child<runtime::MovieClip>("featuredGame");
    addEventListener(Event::ADDED_TO_STAGE, this, &MainMenu::onAdded);
}

MainMenu::~MainMenu() {
    // A newer menu may already have taken over the pointer, so it is cleared only while it still
    // names this one.
    if (_instance == this) _instance = nullptr;
}

void MainMenu::onAdded(Event*) {
    // Removing the listener first keeps a later return to the stage from attaching the button
    // handlers again.
    removeEventListener(Event::ADDED_TO_STAGE, this, &MainMenu::onAdded);
    playBtn->addEventListener(MouseEvent::CLICK, this, &MainMenu::onPlayBtn);
    optionsBtn->addEventListener(MouseEvent::CLICK, this, &MainMenu::onOptionsBtn);
    moreBtn->addEventListener(MouseEvent::CLICK, this, &MainMenu::onMoreBtn);
    moreBtn->setVisible(true);
}

void MainMenu::onPlayBtn(Event*) {
    auto* main = Main::_instance;
    // The chapter screen is set to the saved current chapter before it becomes visible.
    main->chapters->initChapter(main->gameInfo()["curChapter"].get<int>());
    main->chapters->setVisible(true);
    setVisible(false);
    FXSounds::doPlay("Click");
}

void MainMenu::onOptionsBtn(Event*) {
    Main::_instance->options->setVisible(true);
    FXSounds::doPlay("Click");
}

void MainMenu::onMoreBtn(Event*) {
    Main::_instance->more->setVisible(true);
    FXSounds::doPlay("Click");
}

void MainMenu::showOutNow(const std::string& url, const std::string& img) {
    gameUrl = url;
    imageUrl = img;
    // The number taken here is compared when the picture arrives: after calls 1 and 2, the answer
    // to call 1 finds load_ at 2 and is dropped.
    int load = ++load_;
    MoreGamesLoader::loadPicture(img, this, [this, load](std::shared_ptr<runtime::Bitmap> picture) {
        if (load_ == load) showPicture(picture->bitmapData());
    });
}

void MainMenu::showPicture(const std::shared_ptr<runtime::BitmapData>& data) {
    if (!data || data->width() <= 0 || data->height() <= 0) {
        runtime::trace("featured picture could not be decoded: " + imageUrl);
        return;
    }
    // A later picture replaces the earlier one instead of piling up on the tile.
    if (picture_) picture_->removeFromParent();
    picture_ = std::make_shared<runtime::Bitmap>(data, true);
    picture_->setName("picture");
    // a picture larger than the tile is shrunk to fit it
    auto tile = featuredGame->ownBounds();
    if (!tile.empty()) {
        // The 1.0 keeps small pictures from being enlarged: 400x200 in a 200x150 tile gives min(1,
        // 0.5, 0.75) = 0.5, so it shows at 200x100.
        double s = std::min({1.0, tile.width / data->width(), tile.height / data->height()});
        picture_->setScale(s);
        picture_->setPosition(tile.x, tile.y);
    }
    // Index 0 puts the picture beneath the tile's other children. The press listener is added
    // here, so before a first picture has been shown the tile does not open gameUrl.
    featuredGame->addChildAt(picture_, 0);
    featuredGame->addEventListener(MouseEvent::MOUSE_DOWN, this, &MainMenu::onFeaturedGame);
}

void MainMenu::onFeaturedGame(Event*) {
    ExternalLinks::open(gameUrl);
    FXSounds::doPlay("Click");
}

}  // namespace quorvel::ui
