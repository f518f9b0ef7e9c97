#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room3;
}

namespace quorvel::rooms::room3 {

// The flower table: flowers to move off the vase, and a card slot that lights
// up once the key card is in it.
class CloseupRoom3_4 : public Closeup<CloseupRoom3_4, Room3> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room3::CloseupRoom3_4";
    CloseupRoom3_4();

    Clip flowers{this, "flowers"}, vase{this, "vase"}, card{this, "card"}, card_inserted{this, "card_inserted"};
    Spot btn_card{this, "btn_card"};

    void moveFlowers();
    void takeVase();
    void insertCard();
};

}  // namespace quorvel::rooms::room3
