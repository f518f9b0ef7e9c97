#pragma once
#include "quorvel/rooms/Scene.h"

namespace quorvel::rooms {

// Chapter 13, the grand mansion: a spear on the wall, a cabinet whose keyhole
// hides a wheel lock, a wall slider by the exit door, a covered table with the
// ring behind a symbol lock, a tile box that holds a lens, and a painting to
// search with the magnifier.
class Room13 : public Scene<Room13> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.Room13";
    Room13();

    // state mirrors of the closeups
    Clip door_closed{this, "door_closed"}, drawer_closed{this, "drawer_closed"}, tool{this, "tool"},
        hint_slider{this, "hint_slider"}, table_uncovered{this, "table_uncovered"},
        square_complete{this, "square_complete"}, lense{this, "lense"};

    // Every back press also stops the magnifier's blinker.
    void goBack(runtime::Event* e = nullptr) override;

protected:
    void startState() override;
    std::vector<BackLayer> backLayers() override;
};

}  // namespace quorvel::rooms
