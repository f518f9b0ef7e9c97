#pragma once
#include <functional>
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
    void switchToNextItem(runtime::Event* e);
    void removeIntroScreen(runtime::Event* e);
    void remove();

    const std::string& roomText(int n) const;
    // The tutorial's narration, line 1 to 10.
    static const std::string& tutorialLine(int n);
    const std::string& rateText() const { return likeText; }

private:
    void onBackClick(runtime::Event* e);
    void onWatchClick(runtime::Event* e);
    void onRateClick(runtime::Event* e);
    void takeTaps(bool on);
    void placeButtons();
    void armTap();
    void putOnTop();
    void tutorialShowing();
    void movePointer(double px, double py, double gx, double gy);
    void movePointer(double x, double y) { movePointer(x, y, x, y); }
    // A tutorial step that waits; it does nothing once the first room is left.
    void later(double seconds, std::function<void()> step);
    bool inFirstRoom() const;
    bool keyStillInLock() const;

    std::string likeText = "If you like the adventure so far, please rate the game!";
    bool isRate = false;
    std::vector<std::string> roomTexts;
    // Raised by every closing, so a re-arm scheduled before one does not outlive it.
    int closings_ = 0;
};

}  // namespace quorvel::ui
