/*
 * Creates the jigsaw overlay once, along with this view, and shows that same object at each press
 * of the button instead of building a new one.
 */
#include "quorvel/rooms/room17/BedroomCloseup1.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room17.h"
#include "quorvel/rooms/room17/CloseupRoom17_1.h"
#include "quorvel/rooms/room17/PicturePuzzle.h"

namespace quorvel::rooms::room17 {

BedroomCloseup1::BedroomCloseup1(CloseupRoom17_1* owner) : Overlay(owner) {
    picPuzzle = addOverlay<PicturePuzzle>("picPuzzle");
    onPress(jigsaw_btn, &BedroomCloseup1::showJigsaw);
}

void BedroomCloseup1::showJigsaw() {
    picPuzzle->setVisible(true);
    FXSounds::doPlay("Click");
}

}  // namespace quorvel::rooms::room17
