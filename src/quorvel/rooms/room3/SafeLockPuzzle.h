#pragma once
#include <memory>

#include "quorvel/rooms/Overlay.h"
#include "quorvel/rooms/StepDial.h"

namespace quorvel::rooms {
class RewardAnimation;
class Room3;
}  // namespace quorvel::rooms

namespace quorvel::rooms::room3 {

class CloseupRoom3_2;

// The safe behind the painting: a number dial of ten positions and a wheel of
// seven letters; the dial at 144 degrees with the wheel on its last letter opens
// it on the envelope.
class SafeLockPuzzle : public Overlay<SafeLockPuzzle, Room3, CloseupRoom3_2> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room3::SafeLockPuzzle";
    explicit SafeLockPuzzle(CloseupRoom3_2* owner);

    static constexpr double DIAL_STEP = 36;
    static constexpr double DIAL_GOAL = 144;
    static constexpr int LETTERS = 7;

    Spot btn1{this, "btn1"}, btn2{this, "btn2"};
    Clip numberCircle{this, "numberCircle"}, letterCircle{this, "letterCircle"}, indicator{this, "indicator"},
        safeDoor{this, "safeDoor"}, envelop{this, "envelop"}, animation{this, "animation"},
        room3Target{this, "animation.room3Target"};

    void turnNumber();
    void turnLetter();
    bool solved() const;
    void takeEnvelope();

    const StepDial& dial() const { return dial_; }
    const std::shared_ptr<RewardAnimation>& reward() const { return reward_; }

private:
    void test();
    void open();

    StepDial dial_;
    std::shared_ptr<RewardAnimation> reward_;
};

}  // namespace quorvel::rooms::room3
