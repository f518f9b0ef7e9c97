/*
 * Cuts a picture into a three by three grid, deals the pieces in random order and exchanges them
 * by pairs of clicks. startGame builds and shuffles the holders once; after that onPieceClick
 * moves only bitmap data and names between them, while the order of bitmaps stays fixed. solved
 * compares those names with the slot order, and a finished picture stays up briefly before hideMe
 * uncovers the car selection.
 */
#include "quorvel/rooms/room6/PicturePuzzle.h"

#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room6.h"
#include "quorvel/rooms/room6/CloseupRoom6_1.h"
#include "quorvel/rooms/room6/Shuffle.h"
#include "runtime/Library.h"
#include "runtime/Runtime.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room6 {

using runtime::Bitmap;
using runtime::BitmapData;
using runtime::Container;

PicturePuzzle::PicturePuzzle(CloseupRoom6_1* owner) : Overlay(owner) {
    exposeBool("complete", &complete);
    frame_ = runtime::Library::get().create("yellowframe");
    frame_->setScaleX(0.98);
    frame_->setScaleY(0.83);
    // clicks go through the frame to the selected piece beneath
    frame_->setMouseEnabled(false);
    if (auto* c = dynamic_cast<Container*>(frame_.get())) c->setMouseChildren(false);
    startGame();
}

void PicturePuzzle::startGame() {
    bg->setVisible(true);
    auto picture = paint_zone->getChildAt(0);
    int w = int(picture->width()), h = int(picture->height());
    auto whole = std::make_shared<BitmapData>(w, h, true, 0x00000000);
    whole->draw(*picture);
    picture->setVisible(false);

    // Integer division drops the remainder: a picture 500 wide gives pieces 166 wide, and its last
    // 2 pixel columns belong to no piece.
    pw_ = w / SIDE;
    ph_ = h / SIDE;
    // Columns are the outer loop, matching the slot order in layout: c = 1, r = 2 is the sixth
    // piece, "Part6", cut from x = pw_, y = 2 * ph_.
    for (int c = 0; c < SIDE; ++c)
        for (int r = 0; r < SIDE; ++r) {
            auto piece = std::make_shared<BitmapData>(pw_, ph_, true, 0x00000000);
            piece->copyPixels(*whole, {double(c * pw_), double(r * ph_), double(pw_), double(ph_)}, {0, 0});
            auto holder = std::make_shared<Container>();
            holder->setName("Part" + std::to_string(bitmaps.size() + 1));
            // an inner sprite takes the hits (the bitmap takes none) and names the slot
            auto place = std::make_shared<Container>();
            place->addChild(std::make_shared<Bitmap>(piece, true));
            holder->addChild(place);
            onClick(holder, &PicturePuzzle::onPieceClick);
            addChild(holder);
            bitmaps.push_back(holder);
        }
    // The holders are named before the shuffle, so each name records the slot where its piece
    // belongs.
    shuffle(bitmaps, runtime::Runtime::get().random());
    layout();
}

void PicturePuzzle::layout() {
    for (int i = 0; i < int(bitmaps.size()); ++i) {
        auto& holder = bitmaps[i];
        // Slot index 5 gives column 5 / 3 = 1 and row 5 % 3 = 2, and its inner sprite is named
        // "slot6".
        holder->setPosition(LEFT + (i / SIDE) * pw_, TOP + (i % SIDE) * ph_);
        holder->getChildAt(0)->setName("slot" + std::to_string(i + 1));
    }
}

Bitmap& PicturePuzzle::pieceOf(const Container& holder) {
    // The unchecked casts rely on the nesting built in startGame: holder, inner sprite, bitmap,
    // each the first child of the one before.
    return *static_cast<Bitmap*>(static_cast<Container*>(holder.getChildAt(0))->getChildAt(0));
}

void PicturePuzzle::onPieceClick(runtime::Event* e) {
    if (complete) return;
    auto* clicked = e ? dynamic_cast<Container*>(e->currentTarget) : nullptr;
    if (!clicked) return;
    FXSounds::doPlay("Click");
    if (!selected_) {
        selected_ = clicked;
        clicked->bringToFront();
        frame_->setPosition(clicked->x(), clicked->y());
        // Added after the piece is brought to the front, so the frame is drawn above it.
        addChild(frame_);
        return;
    }
    // A second click on the selected piece exchanges nothing and just clears the selection.
    if (clicked != selected_) {
        auto& a = pieceOf(*selected_);
        auto& b = pieceOf(*clicked);
        auto data = a.bitmapData();
        a.setBitmapData(b.bitmapData());
        b.setBitmapData(data);
        // The name has to travel with the picture, since solved looks at names and never at
        // pixels.
        std::string name = selected_->name();
        selected_->setName(clicked->name());
        clicked->setName(name);
    }
    selected_ = nullptr;
    removeChild(frame_.get());
    if (!solved()) return;
    FXSounds::doPlay("Buttons");
    complete = true;
    // With complete already set, clicks during this delay are ignored and cannot break up the
    // finished picture.
    runtime::Tween::delayedCall(0.7, [this] { hideMe(); }, this);
}

bool PicturePuzzle::solved() const {
    for (int i = 0; i < int(bitmaps.size()); ++i)
        if (bitmaps[i]->name() != "Part" + std::to_string(i + 1)) return false;
    return true;
}

void PicturePuzzle::hideMe() {
    auto& s = scene();
    s.closeup<CloseupRoom6_1>(1).picturePuzzle->setVisible(false);
    s.console_car_select->setVisible(true);
}

}  // namespace quorvel::rooms::room6
