#pragma once
#include <optional>

#include "runtime/DisplayObject.h"

namespace quorvel::rooms::room10 {

// A piece of the sliding-block lock. The key and the movable blocks show their
// picture, which is what takes the press; a fixed block shows nothing of its
// own (the closeup's art draws it), so it cannot be pressed.
class Block : public runtime::Sprite {
public:
    static constexpr int KEY = 1, MOVABLE = 2, FIXED = 3;

    explicit Block(int blockType = 0);

    int blockType;
    // (column, row) of the cell it stands on; none until first placed
    std::optional<runtime::Point> tile;

    void setAtTile(int column, int row) { tile = runtime::Point{double(column), double(row)}; }
};

}  // namespace quorvel::rooms::room10
