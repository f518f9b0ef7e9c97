/*
 * Switches from the finished game to the menu when `proceed` is clicked, and hides itself rather
 * than being destroyed.
 */
#include "quorvel/ui/EndScreen.h"

#include "quorvel/FXSounds.h"
#include "quorvel/Main.h"
#include "quorvel/ui/MainMenu.h"
#include "quorvel/ui/MoreMenu.h"

namespace quorvel::ui {

using runtime::Event;

EndScreen::EndScreen() : runtime::MovieClip("quorvel.ui.EndScreen") {
    proceed = child("proceed");
    addEventListener(Event::ADDED_TO_STAGE, this, &EndScreen::onAdded);
}

void EndScreen::onAdded(Event*) {
    // Unhooking on the first call keeps a later return to the stage from adding the click listener
    // twice.
    removeEventListener(Event::ADDED_TO_STAGE, this, &EndScreen::onAdded);
    proceed->addEventListener(runtime::MouseEvent::CLICK, this, &EndScreen::onProceed);
}

void EndScreen::onProceed(Event*) {
    auto* main = Main::_instance;
    main->menu->setVisible(true);
    main->more->setVisible(true);
    main->more->bringToFront();
    setVisible(false);
    FXSounds::doPlay("Click");
}

}  // namespace quorvel::ui
