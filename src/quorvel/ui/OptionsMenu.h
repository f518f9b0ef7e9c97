#pragma once
#include <memory>

#include "runtime/MovieClip.h"

namespace quorvel::ui {

// The options screen; the visibility of its switch pairs is the live sound setting.
class OptionsMenu : public runtime::MovieClip {
public:
    OptionsMenu();
    std::shared_ptr<runtime::DisplayObject> soundsBtn, soundsOffBtn, musicOnBtn, musicOffBtn;

private:
    void onAdded(runtime::Event* e);
};

}  // namespace quorvel::ui
