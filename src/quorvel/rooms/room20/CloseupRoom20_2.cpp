/*
 * Handles three independent items on the shelf: a bottle to pick up, a box that takes one press to
 * open and another to empty, and a rotating-tile tablet. A solved tablet reveals its formula and
 * hint here and a matching hint in the room view.
 */
#include "quorvel/rooms/room20/CloseupRoom20_2.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room20.h"

namespace quorvel::rooms::room20 {

CloseupRoom20_2::CloseupRoom20_2() {
    exposeNumber("boxState", &boxState);
    exposeBool("tabletSolved", &tabletSolved);
    tablet_puzzle->setVisible(false);
    formula->setVisible(false);
    hint->setVisible(false);
    for (auto& tile : tiles) onPress(tile, &CloseupRoom20_2::onTile);
    onPress(sample_btn, &CloseupRoom20_2::onSample);
    onPress(box_btn, &CloseupRoom20_2::onBox);
    onPress(tablet_btn, &CloseupRoom20_2::onTablet);
}

// The comparison is exact, so it relies on rotation() reporting quarter turns as -90, 90 or 180; a
// reading of 270 would miss a goal of -90. Tile 3 has the entry 0 and so passes at either 90 or
// -90, but not at 0.
bool CloseupRoom20_2::tileAtGoal(int tile, double a) {
    // 0 marks the tiles that accept 90 as well as -90
    static constexpr double goals[16] = {-90, 180, 0, 180, -90, 180, 180, 180, 180, 180, 0, -90, 90, 0, 180, 180};
    if (tile < 1 || tile > 16) return false;
    double g = goals[tile - 1];
    return g == 0 ? (a == 90 || a == -90) : a == g;
}

void CloseupRoom20_2::onSample() { pickUp(*sample_bottle, "Room20bottle", 734, 354, {scene().sample_bottle.get()}); }

// State 2 is reached only if pickUp reports success, so a failed attempt leaves the hose for
// another press.
void CloseupRoom20_2::onBox() {
    if (boxState == 0) {
        FXSounds::doPlay("MovePainting");
        box_cover->setVisible(false);
        scene().box_cover->setVisible(false);
        boxState = 1;
    } else if (boxState == 1 && pickUp(*hose, "Room20h3", 408, 437)) {
        boxState = 2;
    }
}

void CloseupRoom20_2::onTablet() {
    FXSounds::doPlay("Click");
    tablet_puzzle->setVisible(true);
}

void CloseupRoom20_2::onTile(runtime::Event* e) {
    if (tabletSolved) return;
    auto* tile = dynamic_cast<runtime::DisplayObject*>(e->currentTarget);
    if (!tile) return;
    FXSounds::doPlay("Buttons");
    tile->setRotation(tile->rotation() + 90);
    for (int i = 0; i < 16; ++i)
        if (!tileAtGoal(i + 1, tiles[i]->rotation())) return;
    tabletSolved = true;
    FXSounds::doPlay("UISCI_FI");
    formula->setVisible(true);
    hint->setVisible(true);
    scene().tablet_hint->setVisible(true);
}

}  // namespace quorvel::rooms::room20
