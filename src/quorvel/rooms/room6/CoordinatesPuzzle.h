#pragma once
#include <memory>
#include <string>

#include "quorvel/rooms/Overlay.h"
#include "runtime/Sound.h"
#include "runtime/TextField.h"

namespace quorvel::rooms {
class RewardAnimation;
class Room6;
}  // namespace quorvel::rooms

namespace quorvel::rooms::room6 {

class CloseupRoom6_1;

// The ignition's puzzle: a spinning circle dragged over a field while a read-out
// shows two numbers from its place. On the hidden dot the car starts, the garage
// door opens and the room's object is handed over.
class CoordinatesPuzzle : public Overlay<CoordinatesPuzzle, Room6, CloseupRoom6_1> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room6::CoordinatesPuzzle";
    explicit CoordinatesPuzzle(CloseupRoom6_1* owner);

    // where the circle may go
    static constexpr double MIN_X = 120, MAX_X = 710, MIN_Y = 100, MAX_Y = 420;
    // the circle is on the dot when less than this from it on both axes
    static constexpr double REACH = 10;

    Clip btn{this, "btn"}, circle{this, "circle"}, dot{this, "dot"}, animation{this, "animation"};
    Child<> room6Target{this, "animation.room6Target"};
    Child<runtime::TextField> tb{this, "tb"};

    bool complete = false;
    // true from the start: moves carry the circle before any press on it
    bool dragging = true;
    double speed = 2;  // degrees a frame
    double tweenProg = 0;

    // "1x2010" at the field's top left corner
    static std::string readOut(double x, double y);

    void startPuzzle();
    void onCircleDown();
    void onPointerUp();
    void onPointerMove(runtime::Event* e);
    // The capture test, then the read-out while the circle is shown.
    void updatePosition();
    void updateCoordinates();

    bool toggleSounding() const;
    const std::shared_ptr<RewardAnimation>& reward() const { return reward_; }

private:
    void grow();
    void spin();
    void stopToggle();
    void handOver();

    bool started_ = false;
    runtime::SoundHandle toggle_ = 0;
    std::shared_ptr<RewardAnimation> reward_;
};

}  // namespace quorvel::rooms::room6
