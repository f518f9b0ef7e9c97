#pragma once
#include "runtime/DisplayObject.h"

namespace quorvel::rooms {

// The turn that one pointer move gives a dial dragged about its centre.
class PointerDial {
public:
    // The pointer is read in `space`; the dial's position is taken in its parent.
    static double turn(const runtime::DisplayObject& space, const runtime::DisplayObject& dial, double reference,
                       double rotScale, double offset = 0);
    // Offsets cut toward zero, their angle plus offset, less reference, brought
    // into -180..180 once, times rotScale.
    static double turnFor(double dx, double dy, double reference, double rotScale, double offset = 0);
};

}  // namespace quorvel::rooms
