/*
 * Opens the tray's close view from the bench and takes the tool there. The bench copy ignores the
 * mouse and is handed to pickUp along with the closeTool.
 */
#include "quorvel/rooms/room6/CloseupRoom6_2.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room6.h"

namespace quorvel::rooms::room6 {

CloseupRoom6_2::CloseupRoom6_2() {
    tool->setVisible(true);
    tool->setMouseEnabled(false);
    screw_closeup->setVisible(false);
    closeTool->setVisible(true);
    onClick(btn_screw, &CloseupRoom6_2::showScrewCloseup);
    onClick(closeTool, &CloseupRoom6_2::collectTool);
}

void CloseupRoom6_2::showScrewCloseup() {
    FXSounds::doPlay("Click");
    screw_closeup->setVisible(true);
}

void CloseupRoom6_2::collectTool() {
    // A false return keeps the listener, so the tool can be clicked again.
    if (pickUp(*closeTool, "ItemToolRoom6", 630, 316, {tool.get()})) offClick(closeTool, &CloseupRoom6_2::collectTool);
}

}  // namespace quorvel::rooms::room6
