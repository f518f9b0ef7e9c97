#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "runtime/MovieClip.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room11 {

class CloseupRoom11_1;

// Six valves that move the colours of a two-ring lock; the cage opens when every
// inner piece has the colour of the outer piece beside it.
class PowerPuzzle : public runtime::MovieClip {
public:
    explicit PowerPuzzle(CloseupRoom11_1* owner);

    static constexpr int VALVES = 6;
    static constexpr int PIECES = 6;
    using Ring = std::array<uint32_t, PIECES>;  // RGB of pieces 1..6

    CloseupRoom11_1* main;
    bool puzzleActive = false;
    // the colours the art gives the inner and the outer ring
    std::array<Ring, 2> startColors{};

    std::array<std::shared_ptr<runtime::MovieClip>, VALVES> valves;  // k1 .. k6
    std::shared_ptr<runtime::MovieClip> pieces, red;
    std::array<std::shared_ptr<runtime::MovieClip>, PIECES> inner, outer;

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
