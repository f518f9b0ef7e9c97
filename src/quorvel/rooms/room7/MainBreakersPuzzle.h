#pragma once
#include <array>
#include <vector>

#include "quorvel/rooms/Overlay.h"

namespace quorvel::rooms {
class Room7;
}

namespace quorvel::rooms::room7 {

class CloseupRoom7_1;

// Eight coupled breaker switches with a lamp each and a gauge needle; dark
// until the transistor grid is solved. All switches off sends the hall over to
// backup power.
class MainBreakersPuzzle : public Overlay<MainBreakersPuzzle, Room7, CloseupRoom7_1> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room7::MainBreakersPuzzle";
    explicit MainBreakersPuzzle(CloseupRoom7_1* owner);

    static constexpr int SWITCHES = 8;
    static constexpr double MIN_ANGLE = -35;
    static constexpr double MAX_ANGLE = 35;
    static constexpr int ON = 1, OFF = 2;  // the switches' frames

    // index k - 1 holds s<k> and g<k>
    Children<runtime::MovieClip, SWITCHES> switches{this, "s{n}"}, lamps{this, "g{n}"};
    Clip arrow{this, "arrow"}, lights_off{this, "lights_off"};

    // The switches that a press on switch k flips besides k itself.
    static std::vector<int> coupled(int k);

    void TurnOnPuzzle();
    void onSwitchClick(runtime::Event* e);
    void ChangeState(int k);
    void CalculateArrowRotation();

    bool isOn(int k) const { return switches[k - 1]->currentFrame() == ON; }
    int switchesOff() const;
    bool solved() const;

private:
    void switchOverToBackUp();
};

}  // namespace quorvel::rooms::room7
