#pragma once
#include <optional>

#include "quorvel/rooms/Closeup.h"
#include "quorvel/rooms/DialTurn.h"

namespace quorvel::rooms {
class Room18;
}

namespace quorvel::rooms::room18 {

// The engine with its crank: cranking it fast clockwise brings up a hint,
// which fades again as soon as the cranking slows.
class CloseupRoom18_1 : public Closeup<CloseupRoom18_1, Room18> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room18::CloseupRoom18_1";
    CloseupRoom18_1();

    // a step above this brightens the hint
    static constexpr double FAST_STEP = 3;
    static constexpr double HINT_RISE = 0.07, HINT_FALL = 0.05, HINT_FULL = 0.8;

    double rotScale = 0.15;
    // where a release turns the crank: 20 times the last step; none before the first move
    std::optional<double> rotationEase;

    Clip handlle{this, "handlle"}, engine{this, "engine"}, engine3{this, "engine.engine3"}, symbols{this, "symbols"},
        arrow{this, "arrow"};
    Spot rotate_btn{this, "rotate_btn"};

    void onCrankPress();
    bool cranking() const { return turn_.active(); }

private:
    void crankMoved();
    void crankReleased();
    void brightenHint();
    void fadeHint(runtime::Event* e);

    DialTurn turn_{this};
    bool fading_ = false;
};

}  // namespace quorvel::rooms::room18
