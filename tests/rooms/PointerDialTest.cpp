#include <gtest/gtest.h>

#include "quorvel/rooms/PointerDial.h"

using quorvel::rooms::PointerDial;

// One move's turn: the pointer's angle about the dial (offsets cut toward zero)
// plus the offset, less the reference, brought into -180..180 once, scaled.
TEST(PointerDial, TurnTowardsThePointerTakesTheShortWayRound) {
    struct Case {
        double dx, dy, reference, rotScale, offset, turn;
    } cases[] = {
        {10, 0, 0, 1, 0, 0},          // already pointing at it
        {0, 10, 0, 0.2, 0, 18},       // a quarter turn down, scaled
        {0, -10, 0, 0.2, 0, -18},     // a quarter turn up
        {-10, -1, 170, 1, 0, 15.711},  // at -174.3: across 180 the short way
        {-10, 1, -170, 1, 0, -15.711},
        {0.9, 10, 0, 1, 0, 90},       // 0.9 cuts to 0: straight down
        {-0.9, -0.9, 45, 1, 0, -45},  // both cut to 0: the angle of (0, 0) is 0
        {-5, -0.5, 0, 1, 0, 180},     // -0.5 cuts to 0: straight left is 180, not -180
        {10, 0, 0, 1, 90, 90},        // the dial's offset angle is added
        {10, 0, 100, 1, -90, 170},    // -90 - 100 = -190, brought to 170
    };
    for (auto& c : cases)
        EXPECT_NEAR(PointerDial::turnFor(c.dx, c.dy, c.reference, c.rotScale, c.offset), c.turn, 1e-3)
            << c.dx << " " << c.dy << " from " << c.reference;
}
