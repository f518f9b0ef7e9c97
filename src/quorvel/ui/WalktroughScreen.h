#pragma once
#include "runtime/MovieClip.h"

namespace quorvel::ui {

class WalktroughScreen : public runtime::MovieClip {
public:
    WalktroughScreen();
    ~WalktroughScreen() override;
    static WalktroughScreen* _instance;
    int curChapter = 1;
    void initChapter(int k);
    void resetChapters();
    void playVideo(int n);
};

}  // namespace quorvel::ui
