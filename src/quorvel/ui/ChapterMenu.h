#pragma once
#include <memory>
#include <vector>

#include "runtime/MovieClip.h"

namespace quorvel::ui {

// The chapter list: twenty chapters in a sliding row.
class ChapterMenu : public runtime::MovieClip {
public:
    static constexpr int NUMBER_OF_CHAPTERS = 20;
    ChapterMenu();
    ~ChapterMenu() override;
    static ChapterMenu* _instance;

    int curChapter = 0;  // focus index, 0 to 19
    std::vector<std::shared_ptr<runtime::MovieClip>> chapters;

    void initChapter(int k);
    void resetChapters();
    void chapterComplete();
};

}  // namespace quorvel::ui
