#pragma once
#include <memory>

#include "runtime/MovieClip.h"

namespace quorvel::ui {

// The options screen: the effects and music switches and the way to every
// other screen. The visibility of the switch pairs is the live sound setting.
class OptionsMenu : public runtime::MovieClip {
public:
    OptionsMenu();
    std::shared_ptr<runtime::DisplayObject> soundsBtn, soundsOffBtn, musicOnBtn, musicOffBtn;
    std::shared_ptr<runtime::DisplayObject> chaptersBtn, menuBtn, walktroughsBtn, howToPlayBtn, moreBtn, rateBtn,
        backBtn;

private:
    void onAdded(runtime::Event* e);
    void onSoundsBtn(runtime::Event* e);
    void onMusicBtn(runtime::Event* e);
    void onChaptersBtn(runtime::Event* e);
    void onMenuBtn(runtime::Event* e);
    void onWalktroughsBtn(runtime::Event* e);
    void onHowToPlayBtn(runtime::Event* e);
    void onMoreBtn(runtime::Event* e);
    void onRateBtn(runtime::Event* e);
    void onBackBtn(runtime::Event* e);
};

}  // namespace quorvel::ui
