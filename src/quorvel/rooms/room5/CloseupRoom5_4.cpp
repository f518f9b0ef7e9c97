#include "quorvel/rooms/room5/CloseupRoom5_4.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room5.h"

namespace quorvel::rooms::room5 {

CloseupRoom5_4::CloseupRoom5_4() {
    door_open->setVisible(false);
    books_zoomin->setVisible(false);
    onClick(btn_bookshelf, &CloseupRoom5_4::onBookshelfClick);
}

void CloseupRoom5_4::onBookshelfClick() {
    if (!door_open->visible()) {
        FXSounds::doPlay("DoorCreak");
        door_open->setVisible(true);
        scene().open_door2->setVisible(true);
        return;
    }
    FXSounds::doPlay("Click");
    books_zoomin->setVisible(true);
}

}  // namespace quorvel::rooms::room5
