#include "quorvel/ui/OptionsMenu.h"

namespace quorvel::ui {

OptionsMenu::OptionsMenu() : runtime::MovieClip("quorvel.ui.OptionsMenu") {
    soundsBtn = child("soundsBtn");
    soundsOffBtn = child("soundsOffBtn");
    musicOnBtn = child("musicOnBtn");
    musicOffBtn = child("musicOffBtn");
    addEventListener(runtime::Event::ADDED_TO_STAGE, this, &OptionsMenu::onAdded);
}

void OptionsMenu::onAdded(runtime::Event*) {
    removeEventListener(runtime::Event::ADDED_TO_STAGE, this, &OptionsMenu::onAdded);
    soundsOffBtn->setVisible(false);
    musicOffBtn->setVisible(false);
}

}  // namespace quorvel::ui
