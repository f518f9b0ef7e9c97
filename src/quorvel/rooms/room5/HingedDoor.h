#pragma once
#include "runtime/DisplayObject.h"

namespace quorvel::rooms::room5 {

// A closeup's door that its first tap opens, with its picture in the scene;
// from then on the same tap shows what is behind it.
class HingedDoor {
public:
    // "DoorCreak" and both pictures shown when still shut; false once open.
    static bool open(runtime::DisplayObject& door, runtime::DisplayObject& sceneDoor);
};

}  // namespace quorvel::rooms::room5
