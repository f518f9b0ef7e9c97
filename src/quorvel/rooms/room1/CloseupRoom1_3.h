#pragma once
#include <memory>

#include "runtime/MovieClip.h"

namespace quorvel::rooms::room1 {

// The glass-topped table: the magnifying glass reads the code scratched under it.
class CloseupRoom1_3 : public runtime::MovieClip {
public:
    CloseupRoom1_3();
    std::shared_ptr<runtime::MovieClip> btn_table, hint_closeup;

    void onTableClick(runtime::Event* e);
};

}  // namespace quorvel::rooms::room1
