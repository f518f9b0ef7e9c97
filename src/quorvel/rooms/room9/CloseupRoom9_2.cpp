/*
 * Leads to two finds: a key in the window's inner view, and two valves behind a vent door that
 * opens with the crawbar selected. A prop taken from an inner view has a twin in the closeup and
 * another in the room, and both are passed to pickUp with it. The vent's button starts hidden and
 * without a handler, so openVent has to come before showVent.
 */
#include "quorvel/rooms/room9/CloseupRoom9_2.h"

#include <initializer_list>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room9.h"
#include "quorvel/rooms/room9/CloseupRoom9_6.h"

namespace quorvel::rooms::room9 {

using ui::Inventory;
using Views = std::initializer_list<runtime::DisplayObject*>;

CloseupRoom9_2::CloseupRoom9_2() {
    for (auto* shown : Views{window_closeup_btn.get(), key.get(), vent_door.get(), vent_element1.get(),
                             vent_element2.get(), element1.get(), element2.get()})
        shown->setVisible(true);
    for (auto* hidden : Views{window_closeup.get(), vent_closeup_btn.get(), vent_closeup.get()})
        hidden->setVisible(false);
    onClick(window_closeup_btn, &CloseupRoom9_2::showWindow);
    onClick(vent_door, &CloseupRoom9_2::openVent);
}

void CloseupRoom9_2::showWindow() {
    FXSounds::doPlay("Click");
    window_closeup->setVisible(true);
    // A key that is hidden gets no handler when the window is opened again.
    if (window_key->visible()) onClick(window_key, &CloseupRoom9_2::takeKey);
}

void CloseupRoom9_2::takeKey() {
    if (pickUp(*window_key, "key_room9", {key.get(), scene().key.get()}))
        offClick(window_key, &CloseupRoom9_2::takeKey);
}

void CloseupRoom9_2::openVent() {
    if (!Inventory::isSelected("crawbar")) return;
    FXSounds::doPlay("HeavyIronMove");
    offClick(vent_door, &CloseupRoom9_2::openVent);
    vent_door->setVisible(false);
    scene().vent_cover->setVisible(false);
    // The vent is also seen in the room and in closeup 6, so their covers go together with the
    // door here.
    scene().closeup<CloseupRoom9_6>(6).vent_cover->setVisible(false);
    vent_closeup_btn->setVisible(true);
    onClick(vent_closeup_btn, &CloseupRoom9_2::showVent);
    Inventory::removeType("crawbar");
}

void CloseupRoom9_2::showVent() {
    FXSounds::doPlay("Click");
    vent_closeup->setVisible(true);
    for (auto& valve : {vent_element1, vent_element2})
        if (valve->visible()) onClick(valve, &CloseupRoom9_2::takeValve);
}

// One handler serves both valves: currentTarget picks the item type and the twins, and a call
// without a matching event does nothing.
void CloseupRoom9_2::takeValve(runtime::Event* e) {
    bool first = e && e->currentTarget == vent_element1.get();
    if (!first && !(e && e->currentTarget == vent_element2.get())) return;
    auto& valve = first ? vent_element1 : vent_element2;
    auto* mirror = first ? element1.get() : element2.get();
    auto* sceneMirror = first ? scene().element1.get() : scene().element2.get();
    if (pickUp(*valve, first ? "ItemValve1Room9" : "ItemValve2Room9", {mirror, sceneMirror}))
        offClick(valve, &CloseupRoom9_2::takeValve);
}

}  // namespace quorvel::rooms::room9
