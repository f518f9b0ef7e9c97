/*
 * Controls the fridge, its six-slider lock and the plant beside it. Slider positions are read as
 * notches and compared with a fixed code after each release. The fridge goes from Locked to Open
 * to Shut and never back, and the plant's button is what shuts it, so the bottles are collected on
 * the way.
 */
#include "quorvel/rooms/room20/CloseupRoom20_4.h"

#include <algorithm>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room20.h"
#include "quorvel/ui/Inventory.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room20 {

using runtime::Event;
using ui::Inventory;

namespace {
constexpr double kBandTop[7] = {86, 120, 187, 254, 321, 386, 421};
// Each snap position lies inside its own band, so snapping a slider never changes the notch that
// notchOf reads from it.
constexpr double kSnap[6] = {86, 154, 220, 288, 353, 420};
constexpr int kCode[6] = {5, 6, 3, 1, 4, 5};
}  // namespace

CloseupRoom20_4::CloseupRoom20_4() {
    // Exposed for reading as 0, 1 or 2; the empty setter ignores writes.
    exposeProperty("fridge", [this] { return double(int(fridge)); }, [](double) {});
    exposeBool("bottlesInside", &bottlesInside);
    exposeBool("lockSolved", &lockSolved);
    exposeBool("plantCut", &plantCut);
    fridge_lock->setVisible(false);
    door_closed2->setVisible(false);
    onPress(fridge_btn, &CloseupRoom20_4::onFridgeBtn);
    onPress(plant_btn, &CloseupRoom20_4::onPlant);
}

// Returns the first band whose lower edge is below y on screen. For y = 200, 120 and 187 are
// passed and 254 is not, giving notch 3, which notchY puts at 220. Values above the first band
// count as 1, those past the last as 6.
int CloseupRoom20_4::notchOf(double y) {
    for (int n = 1; n <= 6; ++n)
        if (y < kBandTop[n]) return n;
    return 6;
}

double CloseupRoom20_4::notchY(int notch) { return kSnap[std::clamp(notch, 1, 6) - 1]; }

void CloseupRoom20_4::onFridgeBtn() {
    if (fridge == Fridge::Locked) {
        FXSounds::doPlay("Click");
        fridge_lock->setVisible(true);
        if (!lockSolved)
            for (auto& s : sliders) onPress(s, &CloseupRoom20_4::onSliderDown);
    } else if (fridge == Fridge::Open && bottlesInside) {
        takeBottles();
    }
}

void CloseupRoom20_4::onSliderDown(Event* e) {
    if (lockSolved) return;
    for (int i = 0; i < 6; ++i)
        if (e->currentTarget == sliders[i].get()) {
            dragged = i + 1;
            // Zero width keeps the slider in its column; its travel from 86 to 420 matches the
            // first and last snap positions.
            hold_.begin([this] { sliderReleased(); }, sliders[i].get(), runtime::Rect{double(columns[i]), 86, 0, 334});
        }
}

// Snaps the dragged slider first, then reads all six, so the sliders can be set in any order.
void CloseupRoom20_4::sliderReleased() {
    FXSounds::doPlay("ButtonPlastic");
    if (dragged) {
        auto& s = *sliders[dragged - 1];
        s.setY(notchY(notchOf(s.y())));
    }
    dragged = 0;
    for (int i = 0; i < 6; ++i)
        if (notchOf(sliders[i]->y()) != kCode[i]) return;
    lockSolved = true;
    FXSounds::doPlay("Sound1");
    for (auto& s : sliders) offPress(s, &CloseupRoom20_4::onSliderDown);
    runtime::Tween::delayedCall(
        1,
        [this] {
            FXSounds::doPlay("OpenCloset");
            fridge_lock->setVisible(false);
            door_closed->setVisible(false);
            scene().fridge_closed->setVisible(false);
            // Until this runs the fridge is still Locked although lockSolved is set, so the plant
            // button cannot shut it during the wait.
            if (fridge == Fridge::Locked) fridge = Fridge::Open;
        },
        this);
}

void CloseupRoom20_4::takeBottles() {
    bottlesInside = false;
    bottle1->setVisible(false);
    bottle2->setVisible(false);
    scene().bottles_fridge->setVisible(false);
    Inventory::addItem("Room20bottles", 506, 232);
}

void CloseupRoom20_4::onPlant() {
    if (plantCut) return;
    if (fridge == Fridge::Open) {
        // No button acts on the bottles once the fridge is Shut, so they must be taken now. The
        // state changes at once and the door picture follows 0.3 seconds later. This happens with
        // or without the scissors.
        if (bottlesInside) takeBottles();
        fridge = Fridge::Shut;
        runtime::Tween::delayedCall(
            0.3,
            [this] {
                FXSounds::doPlay("OpenCloset");
                door_closed2->setVisible(true);
                door_closed->setVisible(true);
                scene().fridge_closed->setVisible(true);
            },
            this);
    }
    if (Inventory::isSelected("Room20scissors")) {
        plantCut = true;
        Inventory::removeType("Room20scissors");
        Inventory::addItem("Room20plant", 300, 295);
    }
}

}  // namespace quorvel::rooms::room20
