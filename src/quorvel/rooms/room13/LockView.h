#pragma once
#include <array>

#include "quorvel/rooms/Overlay.h"

namespace quorvel::rooms {
class Room13;
}

namespace quorvel::rooms::room13 {

class CloseupRoom13_4;

// Eight symbol keys that open the ring's lock in three stages, each taken by
// lighting its four symbols in any order; a fifth lit symbol clears them all.
class LockView : public Overlay<LockView, Room13, CloseupRoom13_4> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room13::LockView";
    explicit LockView(CloseupRoom13_4* owner);

    static constexpr int KEYS = 8;
    // The symbols of stages 1, 2 and 3.
    static constexpr std::array<std::array<int, 4>, 3> STAGES{{{3, 4, 5, 6}, {1, 2, 7, 8}, {1, 4, 5, 6}}};

    // index k - 1 holds b<k> (the key) and s<k> (its lit symbol)
    Children<runtime::DisplayObject, KEYS> keys{this, "b{n}"};
    Children<runtime::MovieClip, KEYS> symbols{this, "s{n}"};
    Children<runtime::MovieClip, 3> lamps{this, "l{n}"};

    int counter = 0;
    bool lockActive1 = true, lockActive2 = false, lockActive3 = false;

    bool lit(int k) const { return symbols[k - 1]->visible(); }
    // Clears the symbols and the press count.
    void resetLock();
    void onKeyPress(runtime::Event* e);

private:
    bool& stageOpen(int n) { return n == 1 ? lockActive1 : n == 2 ? lockActive2 : lockActive3; }
    bool stageLit(int n) const;
    void enterStage(int n);
    void advanceMagnifier(int n);

    bool unlocked_ = false;
};

}  // namespace quorvel::rooms::room13
