#include "quorvel/rooms/room2/CloseupRoom2_4.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room2.h"

namespace quorvel::rooms::room2 {

CloseupRoom2_4::CloseupRoom2_4() {
    onClick(cover, &CloseupRoom2_4::onCoverClick);
    // the key answers from the start: the cover drawn over it keeps it out of reach
    onClick(key, &CloseupRoom2_4::onKeyClick);
}

void CloseupRoom2_4::onCoverClick() {
    FXSounds::doPlay("Whoosh2");
    cover->setVisible(false);
    offClick(cover, &CloseupRoom2_4::onCoverClick);
    scene().box_closed->setVisible(false);
}

void CloseupRoom2_4::onKeyClick() {
    if (pickUp(*key, "ItemKey2Room2", 475, 310)) offClick(key, &CloseupRoom2_4::onKeyClick);
}

}  // namespace quorvel::rooms::room2
