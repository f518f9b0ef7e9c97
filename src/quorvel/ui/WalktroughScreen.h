#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/MovieClip.h"
#include "runtime/Tween.h"

namespace quorvel::ui {

// One solution video per chapter, in a carousel that copies the chapter list's
// numbers, names, locks and ticks; a tap on an open chapter plays its video.
class WalktroughScreen : public runtime::MovieClip {
public:
    static constexpr int NUMBER_OF_CHAPTERS = 20;

    WalktroughScreen();
    ~WalktroughScreen() override;
    static WalktroughScreen* _instance;

    std::shared_ptr<runtime::DisplayObject> backBtn, moreBtn, next, prev;
    // Focus index of this carousel (0-based); may stand above 19 once every chapter is done.
    int curChapter = 1;
    std::vector<std::shared_ptr<runtime::MovieClip>> chapters;
    std::vector<std::string> videoIds;
    std::shared_ptr<runtime::Container> row;

    void initChapter(int k);
    void resetChapters();
    void playVideo(int n);
    void traceMe(const std::string&) {}

private:
    void onAdded(runtime::Event* e);
    void onNext(runtime::Event* e);
    void onPrev(runtime::Event* e);
    void onMoreClick(runtime::Event* e);
    void onBackClick(runtime::Event* e);
    void onEntryClick(runtime::Event* e);
    // Slides one chapter on (+1) or back (-1).
    void slide(int direction);
    double step() const;  // from one entry to the next
    void applyWindow();

    runtime::TweenPtr slide_;
};

}  // namespace quorvel::ui
