#pragma once
#include <array>

#include "quorvel/rooms/LibraryClass.h"
#include "quorvel/rooms/StepDial.h"
#include "quorvel/rooms/View.h"

namespace quorvel::rooms {
class Room10;
}

namespace quorvel::rooms::room10 {

// The container's lock: three dials, each turned by its button, open it when
// all of them point straight up. The art places it in closeup 6; the first dial
// only shows where the others must point.
class BoxCirclesPuzzle : public View<BoxCirclesPuzzle, Room10> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room10::BoxCirclesPuzzle";
    BoxCirclesPuzzle();

    struct DialRule {
        double start, step;
    };
    // c2, c3, c4
    static constexpr std::array<DialRule, 3> rules{{{80, 40}, {120, 30}, {20, 20}}};

    Clip c2{this, "c2"}, c3{this, "c3"}, c4{this, "c4"};
    Spot b2{this, "b2"}, b3{this, "b3"}, b4{this, "b4"};

    // b<k> turns c<k>
    void onButtonPress(runtime::Event* e);
    bool solved() const;
    const StepDial& dial(int k) const { return dials_.at(k - 2); }

private:
    std::array<StepDial, 3> dials_;
};

}  // namespace quorvel::rooms::room10
