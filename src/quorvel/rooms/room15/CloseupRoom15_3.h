/*
 * Declares a closeup with one button and two clips, in which openDrawer has to run before a press
 * on the flashlight can reach collectFlashlight.
 */
#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room15;
}

namespace quorvel::rooms::room15 {

// A drawer with the purple flashlight in it.
class CloseupRoom15_3 : public Closeup<CloseupRoom15_3, Room15> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room15::CloseupRoom15_3";
    CloseupRoom15_3();

    Spot drawer_btn{this, "drawer_btn"};
    Clip drawer_open{this, "drawer_open"}, flashlight{this, "flashlight"};

    void openDrawer();
    void collectFlashlight();
};

}  // namespace quorvel::rooms::room15
