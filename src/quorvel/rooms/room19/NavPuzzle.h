#pragma once
#include "quorvel/rooms/Overlay.h"

namespace quorvel::rooms {
class Room19;
}

namespace quorvel::rooms::room19 {

class CloseupRoom19_4;

// Six buttons beside the navigation screen; with all six lamps lit the screen
// shows its chart. Nothing else in the room needs it.
class NavPuzzle : public Overlay<NavPuzzle, Room19, CloseupRoom19_4> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room19::NavPuzzle";
    explicit NavPuzzle(CloseupRoom19_4* owner);

    static constexpr int COUNT = 6;

    // index k - 1 holds b<k> and on<k>
    Children<runtime::DisplayObject, COUNT> buttons{this, "b{n}"};
    Children<runtime::MovieClip, COUNT> lamps{this, "on{n}"};
    Clip hider{this, "hider"};

    void onBtnClick(runtime::Event* e);
    bool lit(int k) const { return lamps[k - 1]->visible(); }
    bool solved() const;

private:
    void flip(int k) { lamps[k - 1]->setVisible(!lit(k)); }
    void showChart();
};

}  // namespace quorvel::rooms::room19
