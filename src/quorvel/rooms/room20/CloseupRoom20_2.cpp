#include "quorvel/rooms/room20/CloseupRoom20_2.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room20.h"
#include "quorvel/ui/Inventory.h"
#include "runtime/Library.h"

namespace quorvel::rooms::room20 {

RUNTIME_REGISTER_CLASS("quorvel.rooms.room20::CloseupRoom20_2", CloseupRoom20_2);

using runtime::MouseEvent;
using runtime::MovieClip;

CloseupRoom20_2::CloseupRoom20_2() : MovieClip("quorvel.rooms.room20::CloseupRoom20_2") {
    exposeNumber("boxState", &boxState);
    exposeBool("tabletSolved", &tabletSolved);
    sample_btn = child("sample_btn");
    sample_bottle = child<MovieClip>("sample_bottle");
    box_btn = child("box_btn");
    box_cover = child<MovieClip>("box_cover");
    hose = child<MovieClip>("hose");
    tablet_btn = child("tablet_btn");
    tablet_puzzle = child<MovieClip>("tablet_puzzle");
    formula = child<MovieClip>("formula");
    hint = child<MovieClip>("tablet_puzzle.hint");
    tablet_puzzle->setVisible(false);
    formula->setVisible(false);
    hint->setVisible(false);
    for (int i = 0; i < 16; ++i) {
        tiles[i] = child<MovieClip>("tablet_puzzle.p" + std::to_string(i + 1));
        tiles[i]->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom20_2::onTile);
    }
    sample_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom20_2::onSample);
    box_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom20_2::onBox);
    tablet_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom20_2::onTablet);
}

bool CloseupRoom20_2::tileAtGoal(int tile, double a) {
    // 0 marks the tiles that accept 90 as well as -90
    static constexpr double goals[16] = {-90, 180, 0, 180, -90, 180, 180, 180, 180, 180, 0, -90, 90, 0, 180, 180};
    if (tile < 1 || tile > 16) return false;
    double g = goals[tile - 1];
    return g == 0 ? (a == 90 || a == -90) : a == g;
}

void CloseupRoom20_2::onSample(runtime::Event*) {
    sample_btn->removeEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom20_2::onSample);
    sample_bottle->setVisible(false);
    Room20::_instance->sample_bottle->setVisible(false);
    ui::Inventory::addItem("Room20bottle", 734, 354);
}

void CloseupRoom20_2::onBox(runtime::Event*) {
    if (boxState == 0) {
        FXSounds::doPlay("MovePainting");
        box_cover->setVisible(false);
        Room20::_instance->box_cover->setVisible(false);
        boxState = 1;
    } else if (boxState == 1) {
        hose->setVisible(false);
        boxState = 2;
        ui::Inventory::addItem("Room20h3", 408, 437);
    }
}

void CloseupRoom20_2::onTablet(runtime::Event*) {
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
    Room20::_instance->tablet_hint->setVisible(true);
}

}  // namespace quorvel::rooms::room20
