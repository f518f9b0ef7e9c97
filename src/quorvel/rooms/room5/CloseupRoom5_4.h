#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room5;
}

namespace quorvel::rooms::room5 {

// The bookshelf: its door opens on the books, seen up close in their own view.
class CloseupRoom5_4 : public Closeup<CloseupRoom5_4, Room5> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room5::CloseupRoom5_4";
    CloseupRoom5_4();

    Spot btn_bookshelf{this, "btn_bookshelf"};
    Clip door_open{this, "door_open"};
    // the books up close
    Clip books_zoomin{this, "books_zoomin"};

    void onBookshelfClick();
};

}  // namespace quorvel::rooms::room5
