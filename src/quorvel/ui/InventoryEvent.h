#pragma once
#include <string>

#include "runtime/Event.h"

namespace quorvel::ui {

// Sent by the inventory when an item is selected or deselected; data.itemId is its type.
class InventoryEvent : public runtime::Event {
public:
    inline static const std::string ITEM_SELECTED = "itemSelected";
    inline static const std::string ITEM_DESELECTED = "itemDeselected";

    InventoryEvent(runtime::Record data, const std::string& type, bool bubbles = false, bool cancelable = false);
    bool cancelable;
};

}  // namespace quorvel::ui
