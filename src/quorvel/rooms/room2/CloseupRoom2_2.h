#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room2;
}

namespace quorvel::rooms::room2 {

// The sofa: two cushions, and key half 1 beneath them.
class CloseupRoom2_2 : public Closeup<CloseupRoom2_2, Room2> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room2::CloseupRoom2_2";
    CloseupRoom2_2();

    Clip pillow1{this, "pillow1"}, pillow2{this, "pillow2"}, key{this, "key"};

    void onPillow1Click();
    void onPillow2Click();
    void onKeyClick();
};

}  // namespace quorvel::rooms::room2
