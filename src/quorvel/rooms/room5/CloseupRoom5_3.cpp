/*
 * Lets the matches be collected: the click handler goes only after pickUp returns true, so until
 * then another click tries again.
 */
#include "quorvel/rooms/room5/CloseupRoom5_3.h"

#include "quorvel/rooms/Room5.h"

namespace quorvel::rooms::room5 {

CloseupRoom5_3::CloseupRoom5_3() {
    matches->setVisible(true);
    onClick(matches, &CloseupRoom5_3::onMatchesClick);
}

void CloseupRoom5_3::onMatchesClick() {
    if (pickUp(*matches, "ItemMatchesRoom5", 340, 390, {scene().matches.get()}))
        offClick(matches, &CloseupRoom5_3::onMatchesClick);
}

}  // namespace quorvel::rooms::room5
