#pragma once
#include <memory>

#include "runtime/MovieClip.h"

namespace quorvel::rooms::room11 {

// The exit door; it opens once the life form is taken.
class CloseupRoom11_5 : public runtime::MovieClip {
public:
    CloseupRoom11_5();

    std::shared_ptr<runtime::DisplayObject> exit_btn;
    std::shared_ptr<runtime::MovieClip> door_closed;

    void onDorrClick(runtime::Event* e);
};

}  // namespace quorvel::rooms::room11
