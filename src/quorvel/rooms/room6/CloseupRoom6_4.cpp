/*
 * Moves a plate from the blue car to the red one, each step checking the inventory's selected item
 * and the clips already shown or hidden. The blue car's screws come off before its plate; on the
 * red car the plate goes on first, then each hole takes a screw and a tightening. Listeners are
 * removed or swapped as steps finish, and the fourth tightening sets plateInstalled.
 */
#include "quorvel/rooms/room6/CloseupRoom6_4.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room6.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room6 {

using ui::Inventory;

namespace {
const std::string TOOL = "ItemToolRoom6", PLATE = "ItemPlateRoom6";
// Item types count from one: index 0 gives "ItemScrewRoom6_1" and index 3 gives
// "ItemScrewRoom6_4".
std::string screwType(int i) { return "ItemScrewRoom6_" + std::to_string(i + 1); }
}  // namespace

CloseupRoom6_4::CloseupRoom6_4() {
    exposeBool("plateInstalled", &plateInstalled);
    blue->setVisible(false);
    red->setVisible(false);
    plate->setVisible(true);
    plate_r->setVisible(false);
    for (int i = 0; i < SCREWS; ++i) {
        screws[i]->setVisible(true);
        onClick(screws[i], &CloseupRoom6_4::onScrewClick);
        redScrews[i]->setVisible(false);
        onClick(holes[i], &CloseupRoom6_4::screwInstall);
    }
    onClick(plate, &CloseupRoom6_4::plateCollect);
    // the holes lie on the car: a tap on one is a tap on the car too
    onClick(red, &CloseupRoom6_4::onPlateInstall);
}

bool CloseupRoom6_4::takesTaps(const runtime::DisplayObject& hole) const {
    using runtime::ListenerKey;
    using runtime::MouseEvent;
    return hole.hasListener(MouseEvent::CLICK, ListenerKey::of(this, &CloseupRoom6_4::screwInstall)) ||
           hole.hasListener(MouseEvent::CLICK, ListenerKey::of(this, &CloseupRoom6_4::tightenPlate));
}

// ---- the blue car gives up its plate

void CloseupRoom6_4::onScrewClick(runtime::Event* e) {
    int i = indexOf(screws, e ? e->currentTarget : nullptr);
    // A null event or a target outside the array gives -1, which has to be refused before it is
    // used as an index.
    if (i < 0 || !Inventory::isSelected(TOOL)) return;
    offClick(screws[i], &CloseupRoom6_4::onScrewClick);
    pickUp(*screws[i], screwType(i));
}

void CloseupRoom6_4::plateCollect() {
    // A screw still visible holds the plate, so all four must be gone before it can be taken.
    for (auto& s : screws)
        if (s->visible()) return;
    if (!pickUp(*plate, PLATE)) return;
    offClick(plate, &CloseupRoom6_4::plateCollect);
    scene().blue_reg->setVisible(false);
}

// ---- the red car takes it

void CloseupRoom6_4::onPlateInstall() {
    // The red car keeps this listener for good, so the visible plate is what stops a second
    // fitting.
    if (plate_r->visible() || !Inventory::isSelected(PLATE)) return;
    FXSounds::doPlay("WhooshShort");
    Inventory::removeType(PLATE);
    plate_r->setVisible(true);
    scene().red_reg->setVisible(true);
}

void CloseupRoom6_4::screwInstall(runtime::Event* e) {
    int i = indexOf(holes, e ? e->currentTarget : nullptr);
    if (i < 0 || !plate_r->visible()) return;
    std::string selected = Inventory::getSelectedType();
    bool aScrew = false;
    for (int k = 0; k < SCREWS; ++k) aScrew = aScrew || selected == screwType(k);
    // any screw fits any hole
    if (!aScrew) return;
    FXSounds::doPlay("MetalRotate");
    redScrews[i]->setVisible(true);
    Inventory::removeType(selected);
    // Swapping the listener turns the hole's next step from taking a screw to being tightened, and
    // lets takesTaps read the hole's state from its listeners.
    offClick(holes[i], &CloseupRoom6_4::screwInstall);
    onClick(holes[i], &CloseupRoom6_4::tightenPlate);
}

void CloseupRoom6_4::tightenPlate(runtime::Event* e) {
    int i = indexOf(holes, e ? e->currentTarget : nullptr);
    if (i < 0 || !Inventory::isSelected(TOOL)) return;
    FXSounds::doPlay("MetalRotate");
    runtime::Tween::to(redScrews[i].get(), 0.2, {{"rotation", 360}}, {.owner = this});
    offClick(holes[i], &CloseupRoom6_4::tightenPlate);
    // A hole loses its listener when tightened, so it counts once: the first three give 1, 2 and 3
    // and return, the fourth gives 4 and goes on. The tool stays in the inventory until then
    // because every hole needs it.
    if (++tightened_ < SCREWS) return;
    plateInstalled = true;
    Inventory::removeType(TOOL);
}

}  // namespace quorvel::rooms::room6
