#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room2;
}

namespace quorvel::rooms::room2 {

// The picture on the wall, with a place for a butterfly.
class CloseupRoom2_3 : public Closeup<CloseupRoom2_3, Room2> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room2::CloseupRoom2_3";
    CloseupRoom2_3();

    Spot btn_picture{this, "btn_picture"};
    Clip picture{this, "picture"};

    void onPictureClick();
};

}  // namespace quorvel::rooms::room2
