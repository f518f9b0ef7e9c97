#pragma once
#include <array>
#include <memory>
#include <string>

#include "quorvel/rooms/Overlay.h"

namespace quorvel::rooms {
class Room20;
}

namespace quorvel::rooms::room20 {

class CloseupRoom20_3;

// The row of ten hose sockets: the five hoses must hang on sockets 3 to 7.
class ChemicalPuzzle : public Overlay<ChemicalPuzzle, Room20, CloseupRoom20_3> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room20::ChemicalPuzzle";
    explicit ChemicalPuzzle(CloseupRoom20_3* owner);

    Children<runtime::DisplayObject, 10> bb{this, "bb{n}"};  // the sockets' press areas
    Children<runtime::MovieClip, 10> h{this, "h{n}"};         // frame 1 plain, 2 selected
    Children<runtime::MovieClip, 10> m{this, "m{n}"};         // the magnifier's marks
    Spot bottles_btn{this, "bottles_btn"};
    Clip bottle1{this, "bottle1"}, bottle2{this, "bottle2"};

    std::string lastSocket;  // name of the socket button pressed last, "" for none
    int counter = 0;         // hoses the box hose has added
    bool solved = false;

    bool holdsHose(int k) const { return h.at(k - 1)->visible(); }

private:
    void onSocket(runtime::Event* e);
    void pressSocket(int k);
    void onFrame(runtime::Event* e);
    void onBottles(runtime::Event* e);
    void showHose(int k, bool shown);
    void hideMarks();
    int lastIndex() const;
    void solvedTest();
};

}  // namespace quorvel::rooms::room20
