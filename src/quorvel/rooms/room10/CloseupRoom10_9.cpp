/*
 * Lets the player put three talismans into three slots and take them back. The frame a slot shows
 * is its state, and clicks change it through setSlot, so closeup 2 and the scene show the same.
 * Once the slots show 1, 2 and 3 in order, closeup 2 is told after a second.
 */
#include "quorvel/rooms/room10/CloseupRoom10_9.h"

#include <cstdlib>
#include <string>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room10.h"
#include "quorvel/rooms/room10/CloseupRoom10_2.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room10 {

using ui::Inventory;

namespace {

// The number n of "ItemTalisman<n>Room10", or 0 for any other type.
int talismanNumber(const std::string& type) {
    const std::string head = "ItemTalisman", tail = "Room10";
    // The size test leaves one character between head and tail: "ItemTalisman2Room10" gives 2,
    // while a two-digit number is turned away.
    if (type.size() != head.size() + 1 + tail.size() || type.compare(0, head.size(), head) != 0 ||
        type.compare(head.size() + 1, tail.size(), tail) != 0)
        return 0;
    int n = type[head.size()] - '0';
    return n >= 1 && n <= 3 ? n : 0;
}

}  // namespace

CloseupRoom10_9::CloseupRoom10_9() {
    for (auto& slot : talisman) {
        slot->gotoAndStop(EMPTY);
        onClick(slot, &CloseupRoom10_9::onSlotClick);
    }
}

bool CloseupRoom10_9::solved() const {
    for (int k = 1; k <= 3; ++k)
        if (talisman[k - 1]->currentFrame() != k) return false;
    return true;
}

void CloseupRoom10_9::setSlot(int k, int f) {
    talisman[k - 1]->gotoAndStop(f);
    scene().closeup<CloseupRoom10_2>(2).talisman[k - 1]->gotoAndStop(f);
    scene().talisman[k - 1]->gotoAndStop(f);
}

void CloseupRoom10_9::onSlotClick(runtime::Event* e) {
    auto* slot = e ? dynamic_cast<runtime::MovieClip*>(e->currentTarget) : nullptr;
    // "talisman" has eight letters, so a usable name has at least nine characters and its number
    // starts at offset 8: "talisman3" gives 3.
    if (!slot || slot->name().size() < 9) return;
    int k = std::atoi(slot->name().c_str() + 8);
    if (k < 1 || k > 3) return;

    int held = slot->currentFrame();
    // A filled slot only gives its talisman back, even if another is selected; putting that one in
    // takes a second click.
    if (held >= 1 && held <= 3) {
        // taken back, from the slot's own place
        Inventory::addItem("ItemTalisman" + std::to_string(held) + "Room10", int(slot->x()), int(slot->y()));
        setSlot(k, EMPTY);
        return;
    }
    std::string selected = Inventory::getSelectedType();
    if (int n = talismanNumber(selected)) {
        FXSounds::doPlay("Insert");
        // Any talisman fits any slot; a wrong one simply keeps solved() false until it is taken
        // out.
        setSlot(k, n);
        Inventory::removeType(selected);
    }
    if (!solved()) return;
    FXSounds::doPlay("Unlock");
    // Without this a talisman could be taken back during the second before closeup 2 hears of the
    // solution.
    for (auto& s : talisman) offClick(s, &CloseupRoom10_9::onSlotClick);
    runtime::Tween::delayedCall(1, [this] { scene().closeup<CloseupRoom10_2>(2).puzzleComplete(); }, this);
}

}  // namespace quorvel::rooms::room10
