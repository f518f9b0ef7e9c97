/*
 * Takes the butterfly item when it is selected and shows it in the picture here and in the room.
 * The spot is then retired, so this happens once.
 */
#include "quorvel/rooms/room2/CloseupRoom2_3.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room2.h"

namespace quorvel::rooms::room2 {

using ui::Inventory;

CloseupRoom2_3::CloseupRoom2_3() {
    picture->setVisible(false);
    onClick(btn_picture, &CloseupRoom2_3::onPictureClick);
}

void CloseupRoom2_3::onPictureClick() {
    if (!Inventory::isSelected("ItemButterRoom2")) return;
    FXSounds::doPlay("Whoosh");
    picture->setVisible(true);
    Inventory::removeType("ItemButterRoom2");
    scene().butterfly2->setVisible(true);
    btn_picture->setVisible(false);
    offClick(btn_picture, &CloseupRoom2_3::onPictureClick);
}

}  // namespace quorvel::rooms::room2
