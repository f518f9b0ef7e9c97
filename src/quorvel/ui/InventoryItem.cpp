/*
 * Builds an inventory item from its library picture, trimmed and centred over a tap area.
 */
#include "quorvel/ui/InventoryItem.h"

#include <cmath>

#include "runtime/Bitmap.h"
#include "runtime/Library.h"

namespace quorvel::ui {

InventoryItem::InventoryItem(const std::string& t, int s) : type(t), slot(s) {
    auto& lib = runtime::Library::get();
    auto source = lib.bitmapData(type);
    auto area = lib.create("ClickArea");
    area->setName("clickArea");
    addChild(area);
    // the picture is cut to its pixels whose alpha is not exactly 0x11
    runtime::Rect box = source->getColorBoundsRect(0xff000000u, 0x11000000u, false);
    // With no matching pixels the box is empty, so the whole picture is used rather than a
    // zero-sized cut.
    if (box.empty()) box = source->rect();
    auto cut = std::make_shared<runtime::BitmapData>(int(box.width), int(box.height), true, 0);
    cut->copyPixels(*source, box, {0, 0});
    auto pic = std::make_shared<runtime::Bitmap>(cut, true);
    pic->setName("picture");
    // Truncation keeps the centring on whole pixels: a width of 51 gives x = -25.
    pic->setPosition(-std::trunc(pic->width() / 2), -std::trunc(pic->height() / 2));
    addChild(pic);
    exposeNumber("slot", &slot);
}

}  // namespace quorvel::ui
