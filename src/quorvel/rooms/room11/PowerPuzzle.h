#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "quorvel/rooms/Overlay.h"
#include "runtime/Tween.h"

namespace quorvel::rooms {
class Room11;
}

namespace quorvel::rooms::room11 {

class CloseupRoom11_1;

// Six valves that move the colours of a two-ring lock; the cage opens when every
// inner piece has the colour of the outer piece beside it.
class PowerPuzzle : public Overlay<PowerPuzzle, Room11, CloseupRoom11_1> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room11::PowerPuzzle";
    explicit PowerPuzzle(CloseupRoom11_1* owner);

    static constexpr int VALVES = 6;
    static constexpr int PIECES = 6;
    using Ring = std::array<uint32_t, PIECES>;  // RGB of pieces 1..6

    bool puzzleActive = false;
    // the colours the art gives the inner and the outer ring
    std::array<Ring, 2> startColors{};

    Children<runtime::MovieClip, VALVES> valves{this, "k{n}"};
    Clip pieces{this, "pieces"}, red{this, "red"};
    Children<runtime::MovieClip, PIECES> inner{this, "pieces.inner{n}"}, outer{this, "pieces.outer{n}"};

    void onEmptyPlaceBtnClick();
    void onValveClick(runtime::Event* e);
    // dir 1: each inner piece takes the colour of the next one; -1: of the one before
    void rotateInner(int dir);
    // inner and outer change colours at positions first, first + 2, first + 4
    void swapPieces(int first);
    void resetColors();
    bool checkComplete();

    Ring innerColors() const { return colors(inner); }
    Ring outerColors() const { return colors(outer); }
    void setColors(const Ring& in, const Ring& out);

private:
    static Ring colors(const std::array<std::shared_ptr<runtime::MovieClip>, PIECES>& ring);
    std::array<runtime::TweenPtr, VALVES> turns_;
};

}  // namespace quorvel::rooms::room11
