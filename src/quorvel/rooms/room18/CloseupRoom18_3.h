#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room18;
}

namespace quorvel::rooms::room18 {

class SafePuzzle;

// The safe behind its ball lock, holding the tow rope and a screwdriver.
class CloseupRoom18_3 : public Closeup<CloseupRoom18_3, Room18> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room18::CloseupRoom18_3";
    CloseupRoom18_3();

    Spot safe_btn{this, "safe_btn"}, rope_btn{this, "rope_btn"}, tool_btn{this, "tool_btn"};
    Clip safe_closed{this, "safe_closed"}, rope{this, "rope"}, tool{this, "tool"};

    std::shared_ptr<SafePuzzle> safePzl;

    void showSafePuzzle();
    // called by the ball lock once it is solved
    void safeUnlocked();
    void collectRope();
    void collectTool();

    bool safeOpen() const { return open_; }

private:
    bool open_ = false;
};

}  // namespace quorvel::rooms::room18
