#pragma once
#include <memory>
#include <string>
#include <vector>

#include "quorvel/rooms/Overlay.h"
#include "runtime/Bitmap.h"

namespace quorvel::rooms {
class Room6;
}

namespace quorvel::rooms::room6 {

class CloseupRoom6_1;

// The lock over the lift console: a picture cut into nine pieces and shuffled.
// Two clicks exchange two pieces; the picture whole, the lock lifts. Holders
// stay in their slots and exchange only their pieces and names, so the holder in
// slot i is the one named "Part" + (i + 1) once the picture is whole.
class PicturePuzzle : public Overlay<PicturePuzzle, Room6, CloseupRoom6_1> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room6::PicturePuzzle";
    explicit PicturePuzzle(CloseupRoom6_1* owner);

    static constexpr int SIDE = 3, PIECES = SIDE * SIDE;
    // the top left corner of slot 0
    static constexpr double LEFT = 105, TOP = 75;

    Clip bg{this, "bg"}, paint_zone{this, "paint_zone"};

    // The nine holders in slot order: slot i is column i / 3, row i % 3.
    std::vector<std::shared_ptr<runtime::Container>> bitmaps;
    bool complete = false;
    int pieceWidth() const { return pw_; }
    int pieceHeight() const { return ph_; }

    // Places bitmaps[i] in slot i.
    void layout();
    void onPieceClick(runtime::Event* e);
    bool solved() const;

    runtime::Container* selectedHolder() const { return selected_; }
    const std::shared_ptr<runtime::DisplayObject>& selectionFrame() const { return frame_; }
    // The piece a holder shows.
    static runtime::Bitmap& pieceOf(const runtime::Container& holder);

private:
    void startGame();
    void hideMe();

    int pw_ = 0, ph_ = 0;
    runtime::Container* selected_ = nullptr;
    std::shared_ptr<runtime::DisplayObject> frame_;
};

}  // namespace quorvel::rooms::room6
