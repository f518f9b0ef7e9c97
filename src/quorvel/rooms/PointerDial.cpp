/*
 * Turns a pointer position into a scaled change of angle: turn() measures the offset from the
 * dial, and turnFor() does the arithmetic.
 */
#include "quorvel/rooms/PointerDial.h"

#include <cmath>

namespace quorvel::rooms {

double PointerDial::turn(const runtime::DisplayObject& space, const runtime::DisplayObject& dial, double reference,
                         double rotScale, double offset) {
    return turnFor(space.mouseX() - dial.x(), space.mouseY() - dial.y(), reference, rotScale, offset);
}

double PointerDial::turnFor(double dx, double dy, double reference, double rotScale, double offset) {
    // whole numbers have no negative zero: -0.5 cuts to 0, whose angle is 0, not 180
    double x = std::trunc(dx) + 0.0, y = std::trunc(dy) + 0.0;
    double angle = std::atan2(y, x) * 180 / M_PI + offset;
    double diff = angle - reference;
    // Keeps a drag across the half-turn seam short: angle 170 less reference -170 is 340, which
    // becomes -20.
    if (diff > 180) diff -= 360;
    else if (diff < -180) diff += 360;
    return diff * rotScale;
}

}  // namespace quorvel::rooms
