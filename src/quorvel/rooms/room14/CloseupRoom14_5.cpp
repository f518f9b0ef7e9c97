/*
 * Turns the heights of four sliders into numbers and opens the glass case when all four match.
 * sliderDrag starts a hold, onFrame refreshes the readouts while it lasts, and endDrag compares
 * them and calls unlock. Unlocking only swaps the open buttons; openGlass then raises the glass
 * and uncovers the plant in CloseupRoom14_3.
 */
#include "quorvel/rooms/room14/CloseupRoom14_5.h"

#include <cmath>
#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room14.h"
#include "quorvel/rooms/room14/CloseupRoom14_3.h"
#include "quorvel/rooms/room14/CloseupRoom14_4.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room14 {

using runtime::Event;
using runtime::Tween;
using ui::Inventory;

CloseupRoom14_5::CloseupRoom14_5() {
    exposeNumber("horizontalDistr", &horizontalDistr);

    open_btn2->setVisible(false);
    // The sliders must be placed before updateText reads their heights. The starting readouts are
    // 51, 11, 85 and 41, none of them an opening value.
    for (int i = 0; i < SLIDERS; ++i) sliders[i]->setY(tracks[i].startY);
    updateText();
    toxic_symbol->setVisible(true);
    tablet_puzzle2->setVisible(false);

    addEventListener(Event::ENTER_FRAME, this, &CloseupRoom14_5::onFrame);
    onPress(open_btn, &CloseupRoom14_5::denyAccess);
    onPress(open_btn2, &CloseupRoom14_5::openGlass);
    for (auto& s : sliders) onPress(s, &CloseupRoom14_5::sliderDrag);
}

int CloseupRoom14_5::readout(int i, double y) {
    double v = y - TRACK_TOP;
    int opens = tracks[i - 1].opens;
    // This snap makes the target easier to hit. For the first slider, which opens at 28, a height
    // of 279.5 gives 29.5 and shows 28, while 280 gives exactly 30 and shows 30, because the limit
    // of 2 is exclusive.
    if (std::fabs(v - opens) < 2) return opens;
    return int(std::floor(v + 0.5));
}

void CloseupRoom14_5::onFrame(Event*) {
    checkInventory();
    // while a slider is held; a release keeps what the last frame showed
    if (hold_.active()) updateText();
}

void CloseupRoom14_5::checkInventory() {
    if (!scene().closeup<CloseupRoom14_4>(4).tabletPuzzleComplete) return;
    tablet_puzzle2->setVisible(Inventory::isSelected("Room14Tablet"));
}

// ---- the sliders

void CloseupRoom14_5::sliderDrag(Event* e) {
    if (open_) return;
    for (int i = 0; i < SLIDERS; ++i) {
        if (!e || e->currentTarget != sliders[i].get()) continue;
        FXSounds::doPlay("Padlock");
        slider = sliders[i]->name();
        horizontalDistr = tracks[i].x;
        // The rectangle has no width and spans y 250 to 350, which corresponds to readouts 0 to
        // 100.
        hold_.begin([this] { endDrag(); }, sliders[i].get(), runtime::Rect{tracks[i].x, TRACK_TOP, 0, TRACK_LENGTH});
    }
}

void CloseupRoom14_5::endDrag() {
    FXSounds::doPlay("Padlock");
    slider.clear();
    if (!open_ && checkComplete()) unlock();
}

void CloseupRoom14_5::updateText() {
    for (int i = 0; i < SLIDERS; ++i) readouts[i]->setText(std::to_string(readout(i + 1, sliders[i]->y())));
}

// The shown texts are compared, not the heights, so the result agrees with what was last
// displayed. updateText has to run before this can see a move.
bool CloseupRoom14_5::checkComplete() const {
    for (int i = 0; i < SLIDERS; ++i)
        if (readouts[i]->text() != std::to_string(tracks[i].opens)) return false;
    return true;
}

void CloseupRoom14_5::unlock() {
    // Set first, as endDrag, sliderDrag and denyAccess all test it; the lock is never closed
    // again.
    open_ = true;
    FXSounds::doPlay("PressureBalance");
    Tween::to(toxic_symbol.get(), 6, {{"alpha", 0}}, {.ease = runtime::ease::backOut, .owner = this});
    Inventory::removeType("Room14Tablet");
    for (auto& s : sliders) offPress(s, &CloseupRoom14_5::sliderDrag);
    open_btn->setVisible(false);
    offPress(open_btn, &CloseupRoom14_5::denyAccess);
    open_btn2->setVisible(true);
}

// ---- the open buttons

// The symbol flashes: the case stays shut.
void CloseupRoom14_5::denyAccess() {
    if (open_) return;
    FXSounds::doPlay("selection");
    Tween::to(toxic_symbol.get(), 0.2, {{"alpha", 0}}, {.ease = runtime::ease::backIn, .owner = this});
    // The wait of 0.25 outlasts the fade of 0.2, so the symbol is gone before it starts to return.
    Tween::delayedCall(
        0.25,
        [this] {
            // a lock opened meanwhile keeps its symbol fading out
            if (!open_)
                Tween::to(toxic_symbol.get(), 4, {{"alpha", 1}}, {.ease = runtime::ease::backOut, .owner = this});
        },
        this);
}

void CloseupRoom14_5::openGlass() {
    if (!open_ || std::exchange(raised_, true)) return;
    FXSounds::doPlay("LeverPulled");
    toxic_symbol->setVisible(false);
    auto& room = scene();
    room.glass_off->setVisible(true);
    auto& c3 = room.closeup<CloseupRoom14_3>(3);
    c3.glass_up->setVisible(true);
    // collectPlant refuses to work while this button is hidden, so raising the glass is what makes
    // the plant reachable.
    c3.plant_btn->setVisible(true);
}

}  // namespace quorvel::rooms::room14
