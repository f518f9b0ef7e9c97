#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room19;
}

namespace quorvel::rooms::room19 {

class DiskPuzzle;

// Four columns over the steering lock; with all four on their last frame the
// lock's cover comes off and the disk puzzle stays open here for good.
class CloseupRoom19_3 : public Closeup<CloseupRoom19_3, Room19> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room19::CloseupRoom19_3";
    CloseupRoom19_3();

    static constexpr int COLUMNS = 4;
    static constexpr int FRAMES = 4;

    // index k - 1 holds p<k>
    Children<runtime::MovieClip, COLUMNS> columns{this, "p{n}"};

    std::shared_ptr<DiskPuzzle> diskPzl;

    void onColumnClick(runtime::Event* e);
    bool columnsSolved() const;

private:
    void advance(int k);
    void uncoverLock();
};

}  // namespace quorvel::rooms::room19
