#pragma once
#include "quorvel/rooms/Scene.h"

namespace quorvel::rooms {

// Chapter 16, the TV studio: a power plug, a USB drive, the exit door with its
// dial lock, the secured door to the computer and the camera monitor.
class Room16 : public Scene<Room16> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.Room16";
    Room16();

    Clip camera_off{this, "camera_off"}, plug_on{this, "plug_on"}, usb_drive{this, "usb_drive"}, cover{this, "cover"},
        door1_open{this, "door1_open"}, door2_open{this, "door2_open"}, file_not_found{this, "file_not_found"};

protected:
    void startState() override;
    std::vector<BackLayer> backLayers() override;
};

}  // namespace quorvel::rooms
