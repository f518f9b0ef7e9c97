/*
 * Leads from the power switch to the cabinet door to the saw, each step attaching the listener for
 * the next. The bracket stands outside this chain and listens from the start. Changes to the
 * switch, sparks and door are also made in the scene, so both views agree.
 */
#include "quorvel/rooms/room7/CloseupRoom7_2.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room7.h"

namespace quorvel::rooms::room7 {

CloseupRoom7_2::CloseupRoom7_2() {
    for (auto* shown : {power_switch.get(), sparks.get(), cabinet_closed.get(), saw.get(), bracket.get()})
        shown->setVisible(true);
    onClick(power_switch, &CloseupRoom7_2::onPowerSwitchClick);
    onClick(bracket, &CloseupRoom7_2::onBracketClick);
}

void CloseupRoom7_2::onPowerSwitchClick() {
    auto& room = scene();
    // Either power state is enough. With both clips hidden the click only plays a sound, and the
    // listener stays for a later try.
    if (!room.backup_power->visible() && !room.power_off->visible()) {
        FXSounds::doPlay("ToyCarNoMove");
        return;
    }
    FXSounds::doPlay("Sound1");
    power_switch->setVisible(false);
    offClick(power_switch, &CloseupRoom7_2::onPowerSwitchClick);
    sparks->setVisible(false);
    room.sparks->setVisible(false);
    room.switch_off->setVisible(true);
    onClick(cabinet_closed, &CloseupRoom7_2::onCabinetClick);
}

void CloseupRoom7_2::onCabinetClick() {
    FXSounds::doPlay("DoorCreak");
    cabinet_closed->setVisible(false);
    scene().cabinet_closed->setVisible(false);
    offClick(cabinet_closed, &CloseupRoom7_2::onCabinetClick);
    // The saw is visible from the start but answers clicks only from here on, once the door is
    // open.
    onClick(saw, &CloseupRoom7_2::onSawClick);
}

void CloseupRoom7_2::onSawClick() {
    if (pickUp(*saw, "ItemSawRoom7", 765, 364)) offClick(saw, &CloseupRoom7_2::onSawClick);
}

// The scene shows no clip for this one.
void CloseupRoom7_2::onBracketClick() {
    if (pickUp(*bracket, "ItemBracket2Room7", 625, 560)) offClick(bracket, &CloseupRoom7_2::onBracketClick);
}

}  // namespace quorvel::rooms::room7
