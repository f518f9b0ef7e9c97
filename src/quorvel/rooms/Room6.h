#pragma once
#include <array>

#include "quorvel/rooms/Scene.h"

namespace quorvel::rooms {

// Chapter 6, the garage: a car lift with three cars, the console that drives it,
// a workbench and the garage door.
class Room6 : public Scene<Room6> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.Room6";
    Room6();

    // 1 while the red (first) or the blue (second) car is seen from the rear on
    // the lift; the third is never set.
    std::array<int, 3> carVisible{};

    Clip orange{this, "orange"}, red{this, "red"}, blue{this, "blue"};
    Clip orange_front{this, "orange.front"}, orange_back{this, "orange.back"};
    Clip red_front{this, "red.front"}, red_back{this, "red.back"}, red_reg{this, "red.reg"};
    Clip blue_front{this, "blue.front"}, blue_back{this, "blue.back"}, blue_reg{this, "blue.reg"};
    Clip console_puzzle{this, "console_puzzle"}, console_car_select{this, "console_car_select"},
        console_ignition{this, "console_ignition"}, door_closed{this, "door_closed"}, light{this, "light"};

    // The car fronts in the order of the console's car buttons: orange, red, blue.
    std::array<runtime::MovieClip*, 3> fronts() const { return {orange_front.get(), red_front.get(), blue_front.get()}; }

    // The rear of the raised car opens only while the red or the blue car shows its rear.
    void itemClicked(runtime::Event* e) override;

protected:
    void startState() override;
    std::vector<BackLayer> backLayers() override;
};

}  // namespace quorvel::rooms
