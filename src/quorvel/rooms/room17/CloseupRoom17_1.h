#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room17;
}

namespace quorvel::rooms::room17 {

class BedroomCloseup1;
class BedroomCloseup2;

// The bedroom: the jigsaw on its table and the bedside drawer, each with a
// closer view of its own.
class CloseupRoom17_1 : public Closeup<CloseupRoom17_1, Room17> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room17::CloseupRoom17_1";
    CloseupRoom17_1();

    Spot btn1{this, "btn1"}, btn2{this, "btn2"};
    Clip cabinet_closed{this, "cabinet_closed"}, sprocket2{this, "sprocket2"}, jig_saw_start{this, "jig_saw_start"};

    std::shared_ptr<BedroomCloseup1> bedroom1;
    std::shared_ptr<BedroomCloseup2> bedroom2;

    void showBedroom1();
    void showBedroom2();
};

}  // namespace quorvel::rooms::room17
