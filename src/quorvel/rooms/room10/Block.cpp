/*
 * A key or movable block gets its library picture, shifted left by half its width and up 2 units.
 */
#include "quorvel/rooms/room10/Block.h"

#include <string>

#include "runtime/Library.h"

namespace quorvel::rooms::room10 {

Block::Block(int type) : blockType(type) {
    if (blockType != KEY && blockType != MOVABLE) return;
    auto picture = runtime::Library::get().create("BlockRoom10_" + std::to_string(blockType));
    picture->setPosition(-picture->width() / 2, -2);
    addChild(picture);
}

}  // namespace quorvel::rooms::room10
