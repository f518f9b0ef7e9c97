#pragma once
#include <string>

#include "runtime/DisplayObject.h"

namespace quorvel::ui {

// One item in an inventory slot: a tap area with the item's picture over it.
class InventoryItem : public runtime::Container {
public:
    // Throws when the library has no picture for `type`.
    InventoryItem(const std::string& type, int slot);
    std::string kind() const override { return "item"; }

    std::string type;
    int slot;
};

}  // namespace quorvel::ui
