/*
 * Opens the pipe's close view, exchanges the selected saw for the pipe, and leaves the room by the
 * door. The door's listener is attached from the start, so the visibility of btn_door decides
 * whether the exit works.
 */
#include "quorvel/rooms/room7/CloseupRoom7_3.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room7.h"

namespace quorvel::rooms::room7 {

using ui::Inventory;

CloseupRoom7_3::CloseupRoom7_3() {
    door_closed->setVisible(true);
    pipe_on->setVisible(true);
    btn_door->setVisible(false);
    pipe_closeup->setVisible(false);
    view_pipe_on->setVisible(true);
    onClick(btn_pipe, &CloseupRoom7_3::onPipeBtnClick);
    onClick(view_pipe_on, &CloseupRoom7_3::onPipeClick);
    onClick(btn_door, &CloseupRoom7_3::onDoorClick);
}

void CloseupRoom7_3::onPipeBtnClick() {
    FXSounds::doPlay("Click");
    pipe_closeup->setVisible(true);
}

// The inventory's own sound is the only one here.
void CloseupRoom7_3::onPipeClick() {
    if (!Inventory::isSelected("ItemSawRoom7")) return;
    // The saw is used up by the cut.
    Inventory::removeType("ItemSawRoom7");
    Inventory::addItem("ItemPipeRoom7", 666, 235);
    // The pipe is drawn in the closeup and again in its close view, so both clips go together.
    pipe_on->setVisible(false);
    view_pipe_on->setVisible(false);
    offClick(view_pipe_on, &CloseupRoom7_3::onPipeClick);
}

void CloseupRoom7_3::onDoorClick() {
    if (btn_door->visible()) scene().exitRoom();
}

}  // namespace quorvel::rooms::room7
