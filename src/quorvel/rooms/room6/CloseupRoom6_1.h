#pragma once
#include <array>
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room6;
}

namespace quorvel::rooms::room6 {

class CoordinatesPuzzle;
class PicturePuzzle;

// The lift console: three car buttons and a marker on the screen, four lift
// buttons with their lamps, and the ignition. A picture lock lies over it at
// first; the ignition opens the coordinates puzzle once the plate is on the red
// car. Every control acts on the tap.
class CloseupRoom6_1 : public Closeup<CloseupRoom6_1, Room6> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room6::CloseupRoom6_1";
    CloseupRoom6_1();

    // The marker's x over the orange, the red and the blue car.
    static constexpr std::array<double, 3> CAR_X{8, 208, 402};
    // A front raised by the lift stands here; the lift lowers it to LOWERED.
    static constexpr double RAISED = 4, LOWERED = 325;

    // btn1 .. btn3: orange, red, blue
    Children<runtime::DisplayObject, 3> carButtons{this, "btn{n}"};
    Clip cars_group{this, "cars_group"}, select{this, "cars_group.select"};
    Spot upBtn{this, "upBtn"}, downBtn{this, "downBtn"}, viewBackBtn{this, "viewBackBtn"},
        viewFrontBtn{this, "viewFrontBtn"}, ignitionBtn{this, "ignitionBtn"};
    Clip up_selected{this, "up_selected"}, down_selected{this, "down_selected"},
        viewBack_selected{this, "viewBack_selected"}, viewFront_selected{this, "viewFront_selected"};
    Clip frame{this, "frame"}, back_btn{this, "back_btn"};

    std::shared_ptr<CoordinatesPuzzle> coordinatesPuzzle;  // added by the ignition
    std::shared_ptr<PicturePuzzle> picturePuzzle;

    void carSelect(runtime::Event* e);
    // Every lift button: the lamp, then the button's own action.
    void makeSelection(runtime::Event* e);
    void upSelection();
    void hideCars();
    void showRear();
    void showFront();
    void showCoordinatesPuzzle();
    void disableControls();

    // The car the marker stands on (0 orange, 1 red, 2 blue), -1 for none.
    int chosenCar() const;
    bool takesTaps(const runtime::DisplayObject& control) const;

private:
    bool plateInstalled() const;
    void switchVisibility(runtime::DisplayObject& lamp);
    void liftButton(const Spot& button, bool takes);
    void carButtonsTake(bool takes);
};

}  // namespace quorvel::rooms::room6
