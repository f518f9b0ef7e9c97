#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room2;
}

namespace quorvel::rooms::room2 {

class GemPuzzle;

// The drape with the locked cabinet behind it, and the gem box with its colour lock.
class CloseupRoom2_1 : public Closeup<CloseupRoom2_1, Room2> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room2::CloseupRoom2_1";
    CloseupRoom2_1();

    Spot btn_drape{this, "btn_drape"}, btn_gem{this, "btn_gem"};
    Clip drape{this, "drape"}, cabinet_open{this, "cabinet_open"}, butterfly{this, "butterfly"}, cover{this, "cover"},
        gem{this, "gem"};

    // made at the first tap on the gem box, then only shown and hidden
    std::shared_ptr<GemPuzzle> gemPuzzle;

    void onDrapeClick();
    void onButterflyClick();
    void onGemClick();

    // called by the colour lock
    void OpenGem();
    void OpenWindow();

private:
    bool drapeDrawn_ = false;
};

}  // namespace quorvel::rooms::room2
