#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room1;
}  // namespace quorvel::rooms

namespace quorvel::rooms::room1 {

// The glass-topped table: the magnifying glass reads the code scratched under it.
class CloseupRoom1_3 : public Closeup<CloseupRoom1_3, Room1> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room1::CloseupRoom1_3";
    CloseupRoom1_3();

    Clip btn_table{this, "btn_table"}, hint_closeup{this, "hint_closeup"};

    void onTableClick();
};

}  // namespace quorvel::rooms::room1
