#pragma once
#include <array>
#include <memory>
#include <vector>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room17;
}

namespace quorvel::rooms::room17 {

class SafeCloseup;
class SafePuzzle;

// The safe: a disk tower locks its outer door, the pin lock its inner door,
// and the sculpture waits behind both.
class CloseupRoom17_3 : public Closeup<CloseupRoom17_3, Room17> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room17::CloseupRoom17_3";
    CloseupRoom17_3();

    static constexpr int DISKS = 4;
    using Disk = std::shared_ptr<runtime::MovieClip>;
    // What the safe's lock button opens: the tower; nothing while the outer door
    // opens; the pin lock; the open safe.
    enum class Unlock { Tower, Opening, PinLock, Safe };

    std::shared_ptr<SafePuzzle> safePzl;
    std::shared_ptr<SafeCloseup> safeCloseup;

    // the left, middle and right post, top disk first
    std::array<std::vector<Disk>, 3> columns;
    Disk curSelect;
    int curSelectColumn = 0;

    Spot unlock_btn{this, "unlock_btn"};
    Clip puzzle{this, "puzzle"};
    Children<runtime::MovieClip, 3> posts{this, "puzzle.c{n}"};
    Children<runtime::MovieClip, DISKS> disks{this, "puzzle.b{n}"};
    Clip rightActive{this, "puzzle.rightActive"}, leftActive{this, "puzzle.leftActive"},
        leftInactive{this, "puzzle.leftInactive"}, rightInactive{this, "puzzle.rightInactive"};
    Clip release1{this, "release1"}, release2{this, "release2"}, door{this, "door"}, door_small{this, "door_small"},
        target{this, "target"};

    Unlock unlock() const { return unlock_; }
    bool towerSolved() const { return towerSolved_; }

    void onUnlock();
    void onPostClick(runtime::Event* e);
    // called by the pin lock once its last pin is up
    void unlockComplete();

private:
    static int diskNumber(const runtime::DisplayObject& disk);
    void moveLifted(int to);
    void solveTower();

    Unlock unlock_ = Unlock::Tower;
    bool towerSolved_ = false;
};

}  // namespace quorvel::rooms::room17
