#pragma once
#include <array>
#include <memory>

#include "quorvel/rooms/PointerHold.h"
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room20;
}

namespace quorvel::rooms::room20 {

// The fridge with its six-slider code lock, the bottles inside and the plant.
class CloseupRoom20_4 : public Closeup<CloseupRoom20_4, Room20> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room20::CloseupRoom20_4";
    enum class Fridge { Locked, Open, Shut };
    static constexpr std::array<int, 6> columns = {307, 408, 509, 610, 711, 812};

    CloseupRoom20_4();

    Spot fridge_btn{this, "fridge_btn"}, plant_btn{this, "plant_btn"};
    Clip fridge_lock{this, "fridge_lock"}, door_closed{this, "door_closed"}, door_closed2{this, "door_closed2"},
        bottle1{this, "bottle1"}, bottle2{this, "bottle2"};
    Children<runtime::MovieClip, 6> sliders{this, "fridge_lock.s{n}"};

    Fridge fridge = Fridge::Locked;  // Shut: shut again for good
    bool bottlesInside = true;
    bool lockSolved = false;
    bool plantCut = false;
    int dragged = 0;  // the slider being dragged, 1 to 6

    // The notch (1 to 6) of the band that holds y, and the y a notch snaps to.
    static int notchOf(double y);
    static double notchY(int notch);

private:
    void onFridgeBtn();
    void onSliderDown(runtime::Event* e);
    void sliderReleased();
    void takeBottles();
    void onPlant();

    PointerHold hold_{this};
};

}  // namespace quorvel::rooms::room20
