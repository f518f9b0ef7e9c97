#pragma once
#include <memory>

#include "runtime/MovieClip.h"

namespace quorvel::ui {

// Shown after the twentieth room; `proceed` leads to the main menu with the
// more-games screen on top.
class EndScreen : public runtime::MovieClip {
public:
    EndScreen();
    std::shared_ptr<runtime::DisplayObject> proceed;

private:
    void onAdded(runtime::Event* e);
    void onProceed(runtime::Event* e);
};

}  // namespace quorvel::ui
