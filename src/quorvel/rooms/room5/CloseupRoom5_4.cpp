/*
 * The first click on the shelf opens its door here and in the room, and later ones show the books;
 * the result of HingedDoor::open tells the two apart.
 */
#include "quorvel/rooms/room5/CloseupRoom5_4.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room5.h"
#include "quorvel/rooms/room5/HingedDoor.h"

namespace quorvel::rooms::room5 {

CloseupRoom5_4::CloseupRoom5_4() {
    door_open->setVisible(false);
    books_zoomin->setVisible(false);
    onClick(btn_bookshelf, &CloseupRoom5_4::onBookshelfClick);
}

void CloseupRoom5_4::onBookshelfClick() {
    if (HingedDoor::open(*door_open, *scene().open_door2)) return;
    FXSounds::doPlay("Click");
    books_zoomin->setVisible(true);
}

}  // namespace quorvel::rooms::room5
