/*
 * Hands out the glue and the ladder, and runs the curtain in two stages, with curtain_cut's
 * visibility as the state. The way out also depends on roomComplete in the first closeup.
 */
#include "quorvel/rooms/room8/CloseupRoom8_4.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room8.h"
#include "quorvel/rooms/room8/CloseupRoom8_1.h"

namespace quorvel::rooms::room8 {

using ui::Inventory;

CloseupRoom8_4::CloseupRoom8_4() {
    glue->setVisible(true);
    ladder->setVisible(true);
    curtain_cut->setVisible(false);
    onClick(glue, &CloseupRoom8_4::takeGlue);
    onClick(ladder, &CloseupRoom8_4::takeLadder);
    onClick(curtain_btn, &CloseupRoom8_4::onCurtainClick);
}

void CloseupRoom8_4::takeGlue() {
    if (pickUp(*glue, "ItemGlueRoom8")) offClick(glue, &CloseupRoom8_4::takeGlue);
}

void CloseupRoom8_4::takeLadder() {
    // The room's own ladder picture is passed along with the pickup.
    if (pickUp(*ladder, "ItemLadderRoom8", 600, 400, {scene().ladder1.get()}))
        offClick(ladder, &CloseupRoom8_4::takeLadder);
}

void CloseupRoom8_4::onCurtainClick() {
    // The cutting click returns early, so leaving takes a further click, and that one needs no
    // item selected.
    if (!curtain_cut->visible()) {
        // the knife cuts it and stays in hand
        if (!Inventory::isSelected("ItemKnifeRoom8")) return;
        FXSounds::doPlay("Scissors");
        curtain_cut->setVisible(true);
        scene().curtain_cut->setVisible(true);
        return;
    }
    if (scene().closeup<CloseupRoom8_1>(1).roomComplete) scene().exitRoom();
}

}  // namespace quorvel::rooms::room8
