#pragma once
#include <cmath>

#include "runtime/DisplayObject.h"

namespace quorvel::rooms::room9 {

// An angle held as whole quarter turns, so that a test on it is exact however
// many turns came before. It reads back above -180 and up to 180 degrees:
// 180 turned by +90 reads -90, and -90 turned by -90 reads 180.
class QuarterTurns {
public:
    QuarterTurns() = default;
    // The nearest quarter turn to an angle in degrees.
    static QuarterTurns of(double degrees) {
        QuarterTurns q;
        q.turn(int(std::lround(degrees / 90)));
        return q;
    }

    void turn(int quarters) { count_ = ((count_ + quarters) % 4 + 4) % 4; }
    int degrees() const {
        static constexpr int angles[] = {0, 90, 180, -90};
        return angles[count_];
    }
    void show(runtime::DisplayObject& element) const { element.setRotation(degrees()); }

private:
    int count_ = 0;  // 0 to 3
};

}  // namespace quorvel::rooms::room9
