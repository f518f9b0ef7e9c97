#pragma once
#include "quorvel/rooms/Closeup.h"
#include "quorvel/rooms/room4/TrackDrag.h"

namespace quorvel::rooms {
class Room4;
}

namespace quorvel::rooms::room4 {

// Two panels that slide apart on their track, freeing a stone cover with the
// second part beneath it.
class CloseupRoom4_4 : public Closeup<CloseupRoom4_4, Room4> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room4::CloseupRoom4_4";
    CloseupRoom4_4();

    // A panel's track: its bounds while dragged, and a release past the
    // threshold (below it for the left panel, above for the right) snaps it to
    // its open end and sets its side ready.
    struct Track {
        double minX, maxX;
        double threshold;
        bool opensLeft;
        double openX;
        bool past(double x) const { return opensLeft ? x < threshold : x > threshold; }
    };
    static constexpr Track left{102, 293, 210, true, 102};
    static constexpr Track right{660, 860, 750, false, 860};

    Clip part1{this, "part1"}, part2{this, "part2"}, cover{this, "cover"}, item{this, "item"};

    // Ready sticks: a ready side stays so wherever its panel is left.
    bool leftReady = false, rightReady = false;

    void onPanelDown(runtime::Event* e);
    void onCoverClick();
    void onItemClick();

private:
    void onRelease(runtime::DisplayObject& panel);

    TrackDrag drag_{this};
    bool coverLive_ = false;
};

}  // namespace quorvel::rooms::room4
