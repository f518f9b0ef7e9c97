#pragma once
#include "quorvel/rooms/Scene.h"

namespace quorvel::rooms {

// Chapter 14, the genetics lab: a bench with the plant's container and a
// microscope, a drawer with a light lock, the glass case with the plant, a star
// map on the wall and the glass case's slider lock. The plant is cut, sealed in
// its container and carried out through the lab's door.
class Room14 : public Scene<Room14> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.Room14";
    Room14();

    Spot exit_btn{this, "exit_btn"};
    Clip container_cap{this, "container_cap"}, door_open{this, "door_open"}, no_container{this, "no_container"},
        drawer_open{this, "drawer_open"}, glass_off{this, "glass_off"}, plant_cut{this, "plant_cut"},
        sample1{this, "sample1"}, sample2{this, "sample2"}, scissors{this, "scissors"}, tablet{this, "tablet"};

    // The lab's door: the room ends once the container has been taken.
    void roomComplete();

    void goBack(runtime::Event* e = nullptr) override;

protected:
    void startState() override;
    std::vector<BackLayer> backLayers() override;

private:
    // The open closeup shows a tablet overlay, which goes with the tablet's selection.
    bool tabletShownInOpenCloseup();
};

}  // namespace quorvel::rooms
