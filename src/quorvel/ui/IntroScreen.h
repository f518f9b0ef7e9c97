#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

namespace quorvel::ui {

// The narrator's panel: room briefs, the help panel, the rate prompt and the
// first room's tutorial.
class IntroScreen : public runtime::MovieClip {
public:
    IntroScreen();

    int actionsDone = 0;
    double tutorialStage = 0;

    std::shared_ptr<runtime::MovieClip> back, introText, watchBtn, closeBtn, rateBtn, selector, selectorBlock;
    std::shared_ptr<runtime::TextField> text1;
    std::shared_ptr<runtime::MovieClip> roomPostCard, pictureFrame;

    void showLevelStartText(bool isRate = false);
    void showHelp();
    void startRate();
    void setText(const std::string& text);
    void startTutorial();
    void showTutorial();
    void onClick2(runtime::Event* e);
    void remove();

    const std::string& roomText(int n) const;

private:
    void onBackClick(runtime::Event* e);
    void onWatchClick(runtime::Event* e);
    void onRateClick(runtime::Event* e);
    void takeTaps(bool on);
    void placeButtons();

    std::string likeText = "If you like the adventure so far, please rate the game!";
    bool isRate = false;
    std::vector<std::string> roomTexts;
};

}  // namespace quorvel::ui
