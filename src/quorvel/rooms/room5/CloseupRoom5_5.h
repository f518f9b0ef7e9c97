#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room5;
}

namespace quorvel::rooms::room5 {

class LockPuzzle;

// The cabinet: its doors open on a chest with a four-wheel lock, an overlay of its own.
class CloseupRoom5_5 : public Closeup<CloseupRoom5_5, Room5> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room5::CloseupRoom5_5";
    CloseupRoom5_5();

    Spot btn_interaction{this, "btn_interaction"};
    Clip door_open{this, "door_open"}, chest_open{this, "chest_open"};

    std::shared_ptr<LockPuzzle> lockPuzzle;

    void onCabinetClick();
};

}  // namespace quorvel::rooms::room5
