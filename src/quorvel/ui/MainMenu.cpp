#include "quorvel/ui/MainMenu.h"

namespace quorvel::ui {

MainMenu* MainMenu::_instance = nullptr;

MainMenu::MainMenu() : runtime::MovieClip("quorvel.ui.MainMenu") { _instance = this; }
MainMenu::~MainMenu() {
    if (_instance == this) _instance = nullptr;
}

void MainMenu::showOutNow(const std::string& url, const std::string& img) {
    gameUrl = url;
    imageUrl = img;
}

}  // namespace quorvel::ui
