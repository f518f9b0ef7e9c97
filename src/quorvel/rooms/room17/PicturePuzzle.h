#pragma once
#include <array>
#include <vector>

#include "quorvel/rooms/Overlay.h"
#include "quorvel/rooms/PointerHold.h"
#include "runtime/Geometry.h"

namespace quorvel::rooms {
class Room17;
}

namespace quorvel::rooms::room17 {

class BedroomCloseup1;

// A jigsaw of 24 pieces, scattered afresh at every entry; the finished
// picture shows a hint.
class PicturePuzzle : public Overlay<PicturePuzzle, Room17, BedroomCloseup1> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room17::PicturePuzzle";
    explicit PicturePuzzle(BedroomCloseup1* owner);

    static constexpr int PIECES = 24;
    // where pieces may be dragged, in the puzzle's space; a piece lies wholly inside
    static constexpr runtime::Rect AREA{267, 18, 644, 483};
    // a piece dropped nearer than this to its home is fixed there
    static constexpr double SNAP = 40;
    // fixed pieces lie at this index, above the background and below every loose piece
    static constexpr int FIXED_INDEX = 2;

    int curPiece = -1;
    int donePieces = 0;
    std::vector<runtime::Point> puzzlePos;  // the home of piece k at k - 1

    Children<runtime::MovieClip, PIECES> pieces{this, "s{n}"};
    Clip bg{this, "bg"}, hint{this, "hint"};

    // The positions a piece of that size may take while dragged.
    static runtime::Rect dragBounds(double width, double height) {
        return {AREA.x, AREA.y, AREA.width - width, AREA.height - height};
    }
    bool isFixed(int k) const { return fixed_[k - 1]; }

    void onPieceDown(runtime::Event* e);

private:
    void pieceReleased();
    void complete();

    PointerHold hold_{this};
    std::array<bool, PIECES> fixed_{};
};

}  // namespace quorvel::rooms::room17
