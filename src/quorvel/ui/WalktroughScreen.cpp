#include "quorvel/ui/WalktroughScreen.h"

#include "quorvel/Main.h"

namespace quorvel::ui {

WalktroughScreen* WalktroughScreen::_instance = nullptr;

WalktroughScreen::WalktroughScreen() : runtime::MovieClip("quorvel.ui.WalktroughScreen") { _instance = this; }
WalktroughScreen::~WalktroughScreen() {
    if (_instance == this) _instance = nullptr;
}

void WalktroughScreen::initChapter(int k) { curChapter = k; }
void WalktroughScreen::resetChapters() {}
void WalktroughScreen::playVideo(int) {
    if (Main::_instance) Main::_instance->playVideo("");
}

}  // namespace quorvel::ui
