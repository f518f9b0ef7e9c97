#pragma once
#include <array>
#include <optional>
#include <vector>

#include "quorvel/rooms/Overlay.h"
#include "runtime/Geometry.h"

namespace quorvel::rooms {
class Room18;
}

namespace quorvel::rooms::room18 {

class CloseupRoom18_3;

// The safe's ball lock: twelve balls on twelve places; the ring of balls about
// one of three centres turns by 60 degrees either way. The safe opens when the
// six blue balls stand on the six marked places.
class SafePuzzle : public Overlay<SafePuzzle, Room18, CloseupRoom18_3> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room18::SafePuzzle";
    explicit SafePuzzle(CloseupRoom18_3* owner);

    static constexpr int BALLS = 12, BLUE = 6, CENTRES = 3;
    static constexpr double STEP = 1.0472;  // radians, 60 degrees
    // the ring about a centre: farther than the inner, nearer than the outer
    static constexpr double RING_INNER = 55, RING_OUTER = 180;
    static constexpr double SNAP_REACH = 300;
    // goal places are the start places of these balls
    static constexpr std::array<int, BLUE> GOAL_BALLS = {12, 4, 9, 8, 7, 3};

    std::vector<runtime::Point> points;
    std::vector<runtime::Point> targetPoints;
    std::optional<runtime::Point> rotationPoint;
    bool canClick = true;
    bool isComplete = false;

    Children<runtime::MovieClip, BALLS> balls{this, "b{n}"};
    Children<runtime::MovieClip, CENTRES> centres{this, "btn{n}"};
    Spot btnLeft{this, "btnLeft"}, btnRight{this, "btnRight"};
    Clip selector{this, "selector"};

    void onCentre(runtime::Event* e);
    void onLeft() { turn(-STEP); }
    void onRight() { turn(STEP); }

    // Where a ball at `ball` goes when the ring about `centre` turns by `step`
    // radians; nothing when it lies outside the ring.
    static std::optional<runtime::Point> turned(runtime::Point centre, runtime::Point ball, double step);
    // The place strictly nearest to p within reach, the lower index of equals.
    static std::optional<int> snap(const std::vector<runtime::Point>& places, runtime::Point p);

private:
    void turn(double step);
    void test();
    bool solved() const;
};

}  // namespace quorvel::rooms::room18
