#include "quorvel/ui/ChapterMenu.h"

#include <algorithm>

#include "quorvel/Main.h"
#include "quorvel/ui/WalktroughScreen.h"

namespace quorvel::ui {

ChapterMenu* ChapterMenu::_instance = nullptr;

ChapterMenu::ChapterMenu() : runtime::MovieClip("quorvel.ui.ChapterMenu") { _instance = this; }
ChapterMenu::~ChapterMenu() {
    if (_instance == this) _instance = nullptr;
}

void ChapterMenu::initChapter(int k) {
    curChapter = std::min(k, NUMBER_OF_CHAPTERS - 1);
    resetChapters();
}

void ChapterMenu::resetChapters() {
    if (Main::_instance && Main::_instance->walktrough) Main::_instance->walktrough->resetChapters();
}

void ChapterMenu::chapterComplete() {
    auto& info = Main::_instance->gameInfo();
    info["curChapter"] = info["curChapter"].get<int>() + 1;
    Main::_instance->saveData();
    resetChapters();
}

}  // namespace quorvel::ui
