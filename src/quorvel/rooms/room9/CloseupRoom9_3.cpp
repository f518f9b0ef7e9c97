/*
 * Plays out a chain of tools: the hammer breaks the vases, the first vase gives up the brush, and
 * the brush clears the shield's rust. A broken vase is shown in three places at once: here, in the
 * room and in closeup 6. Taking the brush removes the hammer, so a second vase still whole by then
 * can't be broken with it afterwards.
 */
#include "quorvel/rooms/room9/CloseupRoom9_3.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room9.h"
#include "quorvel/rooms/room9/CloseupRoom9_6.h"

namespace quorvel::rooms::room9 {

using ui::Inventory;

CloseupRoom9_3::CloseupRoom9_3() {
    for (auto* shown : {delva1.get(), delva2.get(), rust.get(), shield_rust.get()}) shown->setVisible(true);
    for (auto* hidden : {delva1_br.get(), delva2_br.get(), brush.get(), shield_closeup.get(), door_open.get()})
        hidden->setVisible(false);
    onClick(delva1, &CloseupRoom9_3::breakVase);
    onClick(delva2, &CloseupRoom9_3::breakVase);
    onClick(shield_closeup_btn, &CloseupRoom9_3::showShield);
}

// The hammer stays in the inventory.
void CloseupRoom9_3::breakVase(runtime::Event* e) {
    if (!Inventory::isSelected("hammer")) return;
    bool first = e && e->currentTarget == delva1.get();
    if (!first && !(e && e->currentTarget == delva2.get())) return;
    auto& room = scene();
    auto& exitView = room.closeup<CloseupRoom9_6>(6);
    FXSounds::doPlay("VaseBreak");
    auto& vase = first ? delva1 : delva2;
    // The other vase keeps its handler, so the two can be broken in either order.
    offClick(vase, &CloseupRoom9_3::breakVase);
    for (auto* whole : {vase.get(), (first ? room.delva1 : room.delva2).get(),
                        (first ? exitView.delva1 : exitView.delva2).get()})
        whole->setVisible(false);
    for (auto* broken : {(first ? delva1_br : delva2_br).get(), (first ? room.delva1_br : room.delva2_br).get(),
                         (first ? exitView.delva1_br : exitView.delva2_br).get()})
        broken->setVisible(true);
    if (!first) return;
    // only the first vase held something
    for (auto* b : {brush.get(), room.brush.get(), exitView.brush.get()}) b->setVisible(true);
    onClick(brush, &CloseupRoom9_3::takeBrush);
}

// The brush takes the hammer's place: the two are never held together.
void CloseupRoom9_3::takeBrush() {
    if (!brush->visible()) return;
    offClick(brush, &CloseupRoom9_3::takeBrush);
    Inventory::removeType("hammer");
    pickUp(*brush, "brush", {scene().brush.get(), scene().closeup<CloseupRoom9_6>(6).brush.get()});
}

void CloseupRoom9_3::showShield() {
    FXSounds::doPlay("Click");
    shield_closeup->setVisible(true);
    // The shield can be opened any number of times, but the rust takes a handler only while it is
    // still there.
    if (shield_rust->visible()) onClick(shield_rust, &CloseupRoom9_3::cleanRust);
}

void CloseupRoom9_3::cleanRust() {
    if (!Inventory::isSelected("brush")) return;
    FXSounds::doPlay("WhooshShort");
    offClick(shield_rust, &CloseupRoom9_3::cleanRust);
    // The rust is drawn twice, in the inner view and in the closeup around it, and both have to
    // go.
    shield_rust->setVisible(false);
    rust->setVisible(false);
    Inventory::removeType("brush");
}

}  // namespace quorvel::rooms::room9
