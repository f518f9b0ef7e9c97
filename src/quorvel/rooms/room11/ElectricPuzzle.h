#pragma once
#include <array>
#include <memory>

#include "quorvel/rooms/Overlay.h"

namespace quorvel::rooms {
class Room11;
}

namespace quorvel::rooms::room11 {

class CloseupRoom11_1;

// Seven buttons over seven lamps; light them all to open the panel's inner door.
// The buttons act on a full click, not on the press.
class ElectricPuzzle : public Overlay<ElectricPuzzle, Room11, CloseupRoom11_1> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room11::ElectricPuzzle";
    explicit ElectricPuzzle(CloseupRoom11_1* owner);

    static constexpr int COUNT = 7;

    // index k - 1 holds b<k>, l<k>, on<k>, off<k>
    Children<runtime::DisplayObject, COUNT> buttons{this, "b{n}"};
    Children<runtime::MovieClip, COUNT> lamps{this, "l{n}"}, onLights{this, "on{n}"}, offLights{this, "off{n}"};

    void onBtnClick(runtime::Event* e);
    bool lit(int k) const { return lamps[k - 1]->visible(); }
    bool solved() const;

private:
    void toggle(int k) { lamps[k - 1]->setVisible(!lit(k)); }
};

}  // namespace quorvel::rooms::room11
