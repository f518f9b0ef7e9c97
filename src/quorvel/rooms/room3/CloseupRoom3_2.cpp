/*
 * Carries the player from the picture tiles to the exit door. A tap moves a tile along its cycle;
 * when the frames all match GOALS the painting opens and its button starts to show the safe lock.
 * That overlay calls back twice: OpenSafeDoor when its code is right, then OpenRoomDoor when the
 * envelope is taken, and only the latter makes the door answer taps.
 */
#include "quorvel/rooms/room3/CloseupRoom3_2.h"

#include <initializer_list>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room3.h"
#include "quorvel/rooms/room3/SafeLockPuzzle.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room3 {

using ui::Inventory;

CloseupRoom3_2::CloseupRoom3_2() {
    safe_open->setVisible(false);
    door_open->setVisible(false);
    picture_puzzle->setVisible(false);
    using Objects = std::initializer_list<runtime::DisplayObject*>;
    for (auto* hidden : Objects{painting_open.get(), puzzle_safe_open.get(), safe_empty.get(), safe_btn.get()})
        hidden->setVisible(false);
    // the painting's ground lets taps through to the wall beneath
    bg->setMouseEnabled(false);
    if (auto* c = dynamic_cast<runtime::Container*>(bg.get())) c->setMouseChildren(false);
    for (int i = 0; i < TILES; ++i) {
        tiles[i]->gotoAndStop(CYCLES[i][0]);
        onClick(tiles[i], &CloseupRoom3_2::onTileClick);
    }
    onClick(btn_safe, &CloseupRoom3_2::showPicture);
}

void CloseupRoom3_2::showPicture() {
    FXSounds::doPlay("Click");
    picture_puzzle->setVisible(true);
}

// ---- the tiles

void CloseupRoom3_2::onTileClick(runtime::Event* e) {
    auto* tile = e ? e->currentTarget : nullptr;
    for (int i = 0; i < TILES; ++i)
        if (tiles[i].get() == tile) return turnTile(i);
}

void CloseupRoom3_2::turnTile(int i) {
    FXSounds::doPlay("Click");
    // Places wrap from 2 to 0. Tile 0 starts at frame 4 and one tap puts it on its goal, frame 1;
    // tile 2 needs two taps, 10 to 5 to 3.
    places_[i] = (places_[i] + 1) % 3;
    tiles[i]->gotoAndStop(CYCLES[i][places_[i]]);
    if (!picturesSolved()) return;
    // Taps end before the half-second wait, so no tile can leave its goal and no second opening
    // can be scheduled.
    for (auto& t : tiles) offClick(t, &CloseupRoom3_2::onTileClick);
    safe_btn->setVisible(true);
    runtime::Tween::delayedCall(0.5, [this] { openPainting(); }, this);
}

// Judged by the frames on display, not by places_, so the two must move together.
bool CloseupRoom3_2::picturesSolved() const {
    for (int i = 0; i < TILES; ++i)
        if (tiles[i]->currentFrame() != GOALS[i]) return false;
    return true;
}

void CloseupRoom3_2::openPainting() {
    FXSounds::doPlay("CreakWoodHollow", 0, 0, 0.5);
    painting_open->setVisible(true);
    scene().painting_open->setVisible(true);
    // The button is shown by turnTile but answers only from here, once the painting is open.
    onClick(safe_btn, &CloseupRoom3_2::showSafeLock);
    // the wall shows the safe as soon as the painting swings away
    safe_open->setVisible(true);
}

// ---- the safe

void CloseupRoom3_2::showSafeLock() {
    FXSounds::doPlay("Click");
    if (!safeLockPuzzle) safeLockPuzzle = addOverlay<SafeLockPuzzle>("safeLockPuzzle", true);
    else safeLockPuzzle->setVisible(true);
}

void CloseupRoom3_2::OpenSafeDoor() {
    safe_open->setVisible(true);
    scene().safe_open->setVisible(true);
    puzzle_safe_open->setVisible(true);
}

void CloseupRoom3_2::OpenRoomDoor() {
    door_open->setVisible(true);
    onClick(door_open, &CloseupRoom3_2::onDoorClick);
    safe_empty->setVisible(true);
    scene().door_open->setVisible(true);
}

void CloseupRoom3_2::onDoorClick() {
    if (scene().roomState == "over") return;
    // the freeze ends before the room is counted solved
    Inventory::enabled = true;
    scene().exitRoom(false);
}

}  // namespace quorvel::rooms::room3
