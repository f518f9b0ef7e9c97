/*
 * Hooks its back button when first added to the stage, and a click there hides the screen.
 */
#include "quorvel/ui/HowToPlay.h"

#include "quorvel/FXSounds.h"

namespace quorvel::ui {

using runtime::Event;

HowToPlay::HowToPlay() : runtime::MovieClip("quorvel.ui.HowToPlay") {
    back = child("back");
    addEventListener(Event::ADDED_TO_STAGE, this, &HowToPlay::onAdded);
}

void HowToPlay::onAdded(Event*) {
    // Without this, joining the stage again would hook the button again.
    removeEventListener(Event::ADDED_TO_STAGE, this, &HowToPlay::onAdded);
    back->addEventListener(runtime::MouseEvent::CLICK, this, &HowToPlay::onBack);
}

void HowToPlay::onBack(Event*) {
    setVisible(false);
    FXSounds::doPlay("Click");
}

}  // namespace quorvel::ui
