#pragma once
#include <array>
#include <memory>
#include <string>

#include "runtime/MovieClip.h"

namespace quorvel::rooms::room20 {

class CloseupRoom20_3;

// The row of ten hose sockets: the five hoses must hang on sockets 3 to 7.
class ChemicalPuzzle : public runtime::MovieClip {
public:
    explicit ChemicalPuzzle(CloseupRoom20_3* owner);

    CloseupRoom20_3* main;
    std::array<std::shared_ptr<runtime::DisplayObject>, 10> bb;  // bb1 .. bb10, the sockets' press areas
    std::array<std::shared_ptr<runtime::MovieClip>, 10> h;       // h1 .. h10: frame 1 plain, 2 selected
    std::array<std::shared_ptr<runtime::MovieClip>, 10> m;       // m1 .. m10, the magnifier's marks
    std::shared_ptr<runtime::DisplayObject> bottles_btn;
    std::shared_ptr<runtime::MovieClip> bottle1, bottle2;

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
