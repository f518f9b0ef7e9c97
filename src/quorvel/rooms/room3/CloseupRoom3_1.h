#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room3;
}

namespace quorvel::rooms::room3 {

// The glass cabinet: the key card behind a pane that only the vase breaks, and
// the folder, seen up close in its own view.
class CloseupRoom3_1 : public Closeup<CloseupRoom3_1, Room3> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room3::CloseupRoom3_1";
    CloseupRoom3_1();

    Spot btn_hint{this, "btn_hint"};
    Clip glass_not_broken{this, "glass_not_broken"}, card{this, "card"}, folder_open{this, "folder_open"};
    // the folder up close
    Clip hint_zoomin{this, "hint_zoomin"};
    Clip hint_folder_open{this, "hint_zoomin.folder_open"};
    Spot btn_openhint{this, "hint_zoomin.btn_openhint"};

    void breakGlass();
    void takeCard();
    void showHint();
    void openFolder();
};

}  // namespace quorvel::rooms::room3
