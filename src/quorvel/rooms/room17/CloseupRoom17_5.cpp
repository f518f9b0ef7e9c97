#include "quorvel/rooms/room17/CloseupRoom17_5.h"

#include "quorvel/rooms/Room17.h"

namespace quorvel::rooms::room17 {

CloseupRoom17_5::CloseupRoom17_5() { onPress(exit_btn, &CloseupRoom17_5::onExit); }

void CloseupRoom17_5::onExit() {
    // the inventory stays frozen through the exit zoom; the next room thaws it
    if (scene().room17Complete) scene().exitRoom(false);
}

}  // namespace quorvel::rooms::room17
