/*
 * Runs two steps in a fixed order: fluid and then matches used on btn_flame light the fire, and
 * the mirror this brings up has a slider that picks a digit. Progress is kept in the clips
 * themselves: a visible liquid_on lets the matches work, a visible mirror_closeup lets the slider
 * move. TrackSlider does the dragging and calls onSliderReleased, which snaps to a stop and
 * updates both this view and the room.
 */
#include "quorvel/rooms/room5/CloseupRoom5_2.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room5.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room5 {

using runtime::Tween;
using ui::Inventory;

CloseupRoom5_2::CloseupRoom5_2()
    : track_(*this, *slider, SLIDER_MIN, SLIDER_MAX, [] { FXSounds::doPlay("WhooshDeep", 0, 0, 0.2); },
             [this] { onSliderReleased(); }) {
    fire->setVisible(false);
    liquid_on->setVisible(false);
    mirror_closeup->setVisible(false);
    // Visible but at alpha 0, since the later fades change alpha alone.
    for (auto* faint : {symbols.get(), mirror_active.get()}) {
        faint->setVisible(true);
        faint->setAlpha(0);
    }
    numbers->setVisible(true);
    for (auto& d : digits) {
        d->setVisible(true);
        d->setAlpha(0);
    }
    slider->setVisible(true);
    slider->setX(SLIDER_MIN);
    exposeNumber("m_shownIndex", &m_shownIndex);
    onClick(btn_flame, &CloseupRoom5_2::onFlameClick);
    onPress(slider, &CloseupRoom5_2::onSliderDown);
}

// ---- the fire

void CloseupRoom5_2::onFlameClick() {
    FXSounds::doPlay("Click");
    if (Inventory::isSelected("ItemFluidRoom5")) {
        FXSounds::doPlay("TakeFilm");
        Inventory::removeType("ItemFluidRoom5");
        liquid_on->setVisible(true);
    } else if (liquid_on->visible() && Inventory::isSelected("ItemMatchesRoom5")) {
        Inventory::removeType("ItemMatchesRoom5");
        // The fire shows at 0.3 s and the mirror at 1.2 s, so the slider ignores presses for the
        // 0.9 s between.
        Tween::delayedCall(0.3, [this] { lightFire(); }, this);
        Tween::delayedCall(1.2, [this] { raiseMirror(); }, this);
    }
}

void CloseupRoom5_2::lightFire() {
    fire->setVisible(true);
    offClick(btn_flame, &CloseupRoom5_2::onFlameClick);
    btn_flame->setVisible(false);
    scene().fire->setVisible(true);
}

void CloseupRoom5_2::raiseMirror() {
    mirror_closeup->setVisible(true);
    Tween::to(symbols.get(), 0.6, {{"alpha", 1}}, {.owner = this});
    FXSounds::doPlay("Fire");
    scene().symbols->setVisible(true);
    scene().numbers->setVisible(true);
}

// ---- the mirror slider

void CloseupRoom5_2::onSliderDown(runtime::Event* e) {
    if (!mirror_closeup->visible()) return;
    track_.press(e);
}

int CloseupRoom5_2::stopAt(double x) {
    // The ranges overlap, so order decides: 330 lies within 40 of both 300 and 357, and the loop
    // returns stop 0 though 357 is nearer.
    for (int k = 0; k < STOPS; ++k)
        if (SLIDER_POS[k] - STOP_REACH < x && x <= SLIDER_POS[k] + STOP_REACH) return k;
    return -1;  // off the track: the slider is clamped, so never
}

void CloseupRoom5_2::onSliderReleased() {
    int k = stopAt(slider->x());
    if (k < 0 || k == m_shownIndex) return;
    auto& room = scene();
    if (m_shownIndex >= 0) {
        auto* old = digits[m_shownIndex].get();
        // The old digit may still be fading in, and that tween would work against the fade to 0.
        Tween::killTweensOf(old);
        Tween::to(old, 1, {{"alpha", 0}}, {.owner = this});
        room.digits[m_shownIndex]->setAlpha(0);
    }
    m_shownIndex = k;
    // Released at 520, the slider lies in the range of stop 3, 464 to 544, and snaps to 504.
    slider->setX(SLIDER_POS[k]);
    FXSounds::doPlay("MagicSpell", 0, 0, 0.5);
    Tween::to(mirror_active.get(), 1, {{"alpha", 1}}, {.owner = this});
    Tween::to(digits[k].get(), 1, {{"alpha", 1}}, {.owner = this});
    room.digits[k]->setAlpha(1);
    room.mirror_active->setVisible(true);
}

}  // namespace quorvel::rooms::room5
