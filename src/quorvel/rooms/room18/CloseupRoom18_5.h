#pragma once
#include <array>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room18;
}

namespace quorvel::rooms::room18 {

// The hangar door's panel: four screws hold its cover; behind it 24 lines,
// each switched by its own button, open the door in one pattern.
class CloseupRoom18_5 : public Closeup<CloseupRoom18_5, Room18> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room18::CloseupRoom18_5";
    CloseupRoom18_5();

    static constexpr int SCREWS = 4, LINES = 24;
    // the door's pattern: line i + 1 shown or hidden
    static constexpr std::array<bool, LINES> PATTERN = {1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0,
                                                        1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 1};

    int counter = 0;  // screws taken out

    Children<runtime::MovieClip, SCREWS> screws{this, "s{n}"};
    Clip cover{this, "cover"}, door_open{this, "door_open"};
    Children<runtime::MovieClip, LINES> buttons{this, "b{n}"};
    Children<runtime::MovieClip, LINES> lines{this, "l{n}"};

    void onScrew(runtime::Event* e);
    void removeCover();
    void onLineButton(runtime::Event* e);

    bool doorOpen() const { return doorOpen_; }

private:
    bool patternHolds() const;
    void openDoor();

    bool doorOpen_ = false;
};

}  // namespace quorvel::rooms::room18
