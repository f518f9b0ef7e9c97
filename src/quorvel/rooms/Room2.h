#pragma once
#include "quorvel/rooms/Scene.h"

namespace quorvel::rooms {

// Chapter 2, the living room: a drape over a locked cabinet, a gem box with a
// colour lock, a sofa with two cushions, a picture missing its butterfly, a box
// and the window the thief leaves by.
class Room2 : public Scene<Room2> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.Room2";
    Room2();

    Clip bg{this, "bg"}, bg_windows{this, "bg_windows"}, sunlight{this, "sunlight"}, window_open{this, "window_open"},
        pillow1{this, "pillow1"}, pillow2{this, "pillow2"}, key{this, "key"}, box_closed{this, "box_closed"},
        drape{this, "drape"}, cabinet_closed{this, "cabinet_closed"}, butterfly1{this, "butterfly1"},
        butterfly2{this, "butterfly2"}, cover{this, "cover"};

protected:
    void startState() override;
    std::vector<BackLayer> backLayers() override;
};

}  // namespace quorvel::rooms
