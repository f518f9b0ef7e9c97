#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/MovieClip.h"
#include "runtime/Tween.h"

namespace quorvel::ui {

class ChapterButton;

// The chapter list: twenty chapters in a row that slides one chapter at a time.
// The chapter in focus stands at full size, the others at three quarters.
class ChapterMenu : public runtime::MovieClip {
public:
    static constexpr int NUMBER_OF_CHAPTERS = 20;
    static const std::array<std::string, NUMBER_OF_CHAPTERS> chapterNames;

    ChapterMenu();
    ~ChapterMenu() override;
    static ChapterMenu* _instance;

    std::shared_ptr<runtime::DisplayObject> backBtn, moreBtn, next, prev;
    std::shared_ptr<runtime::Container> row;
    int curChapter = 0;  // focus index, 0 to 19; not the record's count of chapters completed
    // Index i is chapter i + 1; each is a ChapterButton.
    std::vector<std::shared_ptr<runtime::MovieClip>> chapters;

    void initChapter(int k);
    void resetChapters();
    void chapterComplete();

    // The distance from one chapter to the next in the row.
    double step() const;

private:
    void onAdded(runtime::Event* e);
    void build();
    ChapterButton& button(int i) const;
    void applyVisibilityWindow();
    void slide(int direction);
    void onNext(runtime::Event* e);
    void onPrev(runtime::Event* e);
    void onChapterClick(runtime::Event* e);
    void onBackBtn(runtime::Event* e);
    void onMoreBtn(runtime::Event* e);

    bool built_ = false;
    runtime::TweenPtr slide_;
};

}  // namespace quorvel::ui
