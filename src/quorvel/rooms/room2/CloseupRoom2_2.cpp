#include "quorvel/rooms/room2/CloseupRoom2_2.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room2.h"

namespace quorvel::rooms::room2 {

CloseupRoom2_2::CloseupRoom2_2() {
    onClick(pillow1, &CloseupRoom2_2::onPillow1Click);
    // the key answers from the start: the cushions drawn over it keep it out of reach
    onClick(key, &CloseupRoom2_2::onKeyClick);
}

void CloseupRoom2_2::onPillow1Click() {
    FXSounds::doPlay("FabricMoveFast");
    pillow1->setVisible(false);
    scene().pillow1->setVisible(false);
    offClick(pillow1, &CloseupRoom2_2::onPillow1Click);
    // cushion 2 lay under cushion 1: only now can it be moved
    onClick(pillow2, &CloseupRoom2_2::onPillow2Click);
}

void CloseupRoom2_2::onPillow2Click() {
    FXSounds::doPlay("FabricMoveFast");
    pillow2->setVisible(false);
    scene().pillow2->setVisible(false);
    offClick(pillow2, &CloseupRoom2_2::onPillow2Click);
}

void CloseupRoom2_2::onKeyClick() {
    if (pickUp(*key, "ItemKey1Room2", 520, 320, {scene().key.get()})) offClick(key, &CloseupRoom2_2::onKeyClick);
}

}  // namespace quorvel::rooms::room2
