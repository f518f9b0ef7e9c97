#pragma once
#include "quorvel/rooms/Scene.h"

namespace quorvel::rooms {

// Chapter 5, the mansion library: lighter fluid and matches for the fireplace,
// whose fire brings up a mirror that reads numbers; a bookshelf, a cabinet
// with a locked chest holding the rare book, and the exit door.
class Room5 : public Scene<Room5> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.Room5";
    static constexpr int DIGITS = 10;
    Room5();

    Clip lighter_fuel{this, "lighter_fuel"}, matches{this, "matches"}, fire{this, "fire"}, symbols{this, "symbols"},
        numbers{this, "numbers"}, mirror_active{this, "mirror_active"}, open_door2{this, "open_door2"},
        open_door1{this, "open_door1"}, exit_door{this, "exit_door"};
    Children<runtime::DisplayObject, DIGITS> digits{this, "numbers.n{n}", 0};
    Spot closeup_btn_6{this, "closeup_btn_6"};

    // The book is taken: the way out shows.
    void OpenDoor();

protected:
    void startState() override;
    std::vector<BackLayer> backLayers() override;
};

}  // namespace quorvel::rooms
