#pragma once
#include <array>
#include <memory>

#include "quorvel/rooms/PointerHold.h"
#include "runtime/MovieClip.h"

namespace quorvel::rooms::room20 {

// The fridge with its six-slider code lock, the bottles inside and the plant.
class CloseupRoom20_4 : public runtime::MovieClip {
public:
    enum class Fridge { Locked, Open, Shut };
    static constexpr std::array<int, 6> columns = {307, 408, 509, 610, 711, 812};

    CloseupRoom20_4();

    std::shared_ptr<runtime::DisplayObject> fridge_btn, plant_btn;
    std::shared_ptr<runtime::MovieClip> fridge_lock, door_closed, door_closed2, bottle1, bottle2;
    std::array<std::shared_ptr<runtime::MovieClip>, 6> sliders;  // fridge_lock.s1 .. s6

    Fridge fridge = Fridge::Locked;  // Shut: shut again for good
    bool bottlesInside = true;
    bool lockSolved = false;
    bool plantCut = false;
    int dragged = 0;  // the slider being dragged, 1 to 6

    // The notch (1 to 6) of the band that holds y, and the y a notch snaps to.
    static int notchOf(double y);
    static double notchY(int notch);

private:
    void onFridgeBtn(runtime::Event* e);
    void onSliderDown(runtime::Event* e);
    void sliderReleased();
    void takeBottles();
    void onPlant(runtime::Event* e);

    PointerHold hold_{this};
};

}  // namespace quorvel::rooms::room20
