#pragma once
#include "quorvel/rooms/Overlay.h"

namespace quorvel::rooms {
class Room17;
}

namespace quorvel::rooms::room17 {

class CloseupRoom17_1;

// The bedside drawer: locked until the clock's key opens it; the sprocket lies inside.
class BedroomCloseup2 : public Overlay<BedroomCloseup2, Room17, CloseupRoom17_1> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room17::BedroomCloseup2";
    explicit BedroomCloseup2(CloseupRoom17_1* owner);

    enum class Drawer { KeyWanted, SprocketToTake, Empty };

    Spot drawer_btn{this, "drawer_btn"};
    Clip drawer_closed{this, "drawer_closed"}, sprocket{this, "sprocket"};

    Drawer drawer() const { return drawer_; }
    void onDrawer();

private:
    Drawer drawer_ = Drawer::KeyWanted;
};

}  // namespace quorvel::rooms::room17
