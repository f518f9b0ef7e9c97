#pragma once
#include <memory>

#include "quorvel/rooms/Overlay.h"

namespace quorvel::rooms {
class Room17;
}

namespace quorvel::rooms::room17 {

class CloseupRoom17_1;
class PicturePuzzle;

// The jigsaw table, seen closer; its button opens the jigsaw itself.
class BedroomCloseup1 : public Overlay<BedroomCloseup1, Room17, CloseupRoom17_1> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room17::BedroomCloseup1";
    explicit BedroomCloseup1(CloseupRoom17_1* owner);

    Spot jigsaw_btn{this, "jigsaw_btn"};
    Clip start_state{this, "start_state"};

    std::shared_ptr<PicturePuzzle> picPuzzle;

    void showJigsaw();
};

}  // namespace quorvel::rooms::room17
