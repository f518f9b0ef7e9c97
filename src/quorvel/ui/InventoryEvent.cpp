/*
 * Builds an inventory event by moving the passed record into the inherited data field.
 */
#include "quorvel/ui/InventoryEvent.h"

namespace quorvel::ui {

InventoryEvent::InventoryEvent(runtime::Record d, const std::string& type, bool bubbles, bool cancelable)
    : runtime::Event(type, bubbles), cancelable(cancelable) {
    data = std::move(d);
}

}  // namespace quorvel::ui
