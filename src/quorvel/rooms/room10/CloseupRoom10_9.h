#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room10;
}

namespace quorvel::rooms::room10 {

// The machine's three talisman slots; each talisman belongs in the slot of its number.
class CloseupRoom10_9 : public Closeup<CloseupRoom10_9, Room10> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room10::CloseupRoom10_9";
    CloseupRoom10_9();

    static constexpr int EMPTY = 4;
    // frames 1 to 3 show talisman 1 to 3, frame 4 the empty slot
    Children<runtime::MovieClip, 3> talisman{this, "talisman{n}"};

    void onSlotClick(runtime::Event* e);
    bool solved() const;

private:
    // slot k shows frame f here, on the machine and on the scene
    void setSlot(int k, int f);
};

}  // namespace quorvel::rooms::room10
