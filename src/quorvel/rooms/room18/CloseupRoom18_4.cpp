/*
 * Walks the jeep through its repair: spare off, rope on, jack under, tyres changed, jack away. The
 * spare, jack and back tyre buttons are reused: a finished step removes its handler and adds the
 * next, if there is one. Lifting needs the jack and the tyre work needs the lift, but the rope may
 * be hooked before or after. Changes to the jeep are mirrored on twin clips in the scene. The
 * steps that can come last call the scene's checkComplete, since their order varies.
 */
#include "quorvel/rooms/room18/CloseupRoom18_4.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room18.h"
#include "quorvel/rooms/room18/IgnitionPuzzle.h"

namespace quorvel::rooms::room18 {

using ui::Inventory;

CloseupRoom18_4::CloseupRoom18_4() {
    exposeBool("jeepLifted", &jeepLifted);
    for (auto* c : {jeep_up.get(), tyre1_back_up.get(), tyre2_back_up.get(), tyre_front.get(), spare_up.get(),
                    rope_down.get(), rope_up.get(), car_jack_down.get(), car_jack_up.get()})
        c->setVisible(false);
    // The front mount cannot be used before liftJeep shows its button.
    front_tyre_btn->setVisible(false);
    ignitionPzl = addOverlay<IgnitionPuzzle>("ignitionPzl");
    onPress(cockpit_btn, &CloseupRoom18_4::showIgnition);
    onPress(spare_tyre_btn, &CloseupRoom18_4::collectSpare);
    onPress(car_jack_btn, &CloseupRoom18_4::placeJack);
    onPress(back_tyre_btn, &CloseupRoom18_4::collectFlatTyre);
    onPress(front_tyre_btn, &CloseupRoom18_4::mountFrontTyre);
}

void CloseupRoom18_4::showIgnition() {
    ignitionPzl->setVisible(true);
    FXSounds::doPlay("Click");
}

// ---- the spare, then the tow hook

void CloseupRoom18_4::collectSpare() {
    // liftJeep reads this flag, so that a spare already taken does not reappear on the raised
    // jeep.
    spareCollected_ = true;
    auto& s = scene();
    for (auto* c : {spare_up.get(), spare_down.get(), s.spare_up.get(), s.spare_down.get()}) c->setVisible(false);
    offPress(spare_tyre_btn, &CloseupRoom18_4::collectSpare);
    onPress(spare_tyre_btn, &CloseupRoom18_4::hookRope);
    Inventory::addItem("Room18Tyre_infl2", int(spare_tyre_btn->x()), int(spare_tyre_btn->y()));
}

void CloseupRoom18_4::hookRope() {
    if (!Inventory::isSelected("Room18Rope")) return;
    offPress(spare_tyre_btn, &CloseupRoom18_4::hookRope);
    FXSounds::doPlay("ImpactMetalCling");
    auto& s = scene();
    s.jeepHooked = true;
    // The rope is drawn at the height the jeep has now; liftJeep later swaps a lower rope for the
    // upper one.
    if (jeepLifted) {
        rope_up->setVisible(true);
        s.rope_up->setVisible(true);
    } else {
        rope_down->setVisible(true);
        s.rope_down->setVisible(true);
    }
    Inventory::removeType("Room18Rope");
    s.checkComplete();
}

// ---- the jack: placed, lifted, taken away

void CloseupRoom18_4::placeJack() {
    if (!Inventory::isSelected("Room18Car_jack")) return;
    offPress(car_jack_btn, &CloseupRoom18_4::placeJack);
    FXSounds::doPlay("Click");
    car_jack_down->setVisible(true);
    scene().car_jack_down->setVisible(true);
    onPress(car_jack_btn, &CloseupRoom18_4::liftJeep);
}

void CloseupRoom18_4::liftJeep() {
    offPress(car_jack_btn, &CloseupRoom18_4::liftJeep);
    FXSounds::doPlay("Whoosh");
    jeepLifted = true;
    for (auto* c : {jeep_down.get(), spare_down.get(), tyre_back_down.get(), rope_down.get(), car_jack_down.get()})
        c->setVisible(false);
    front_tyre_btn->setVisible(true);
    cockpit_btn->setVisible(true);
    for (auto* c : {jeep_up.get(), car_jack_up.get(), tyre1_back_up.get()}) c->setVisible(true);
    if (!spareCollected_) spare_up->setVisible(true);
    auto& s = scene();
    // a rope hooked on the grounded jeep goes up with it
    if (s.rope_down->visible()) {
        rope_up->setVisible(true);
        s.rope_up->setVisible(true);
    }
    // This must follow the rope test above, which reads the scene's rope_down while it still
    // shows; the one in this closeup is already hidden by then.
    for (auto* c : {s.jeep_down.get(), s.tyre_back_down.get(), s.spare_down.get(), s.rope_down.get(),
                    s.car_jack_down.get()})
        c->setVisible(false);
    for (auto* c : {s.car_jack_up.get(), s.jeep_up.get(), s.shadow1_up.get(), s.back_tyre_up.get()})
        c->setVisible(true);
    if (!spareCollected_) s.spare_up->setVisible(true);
    // The jack stays in the inventory from its placing until the lift.
    Inventory::removeType("Room18Car_jack");
    onPress(car_jack_btn, &CloseupRoom18_4::removeJack);
}

// The test reads the clips that fitTyre shows; while either is missing the press stays for a later
// try.
void CloseupRoom18_4::removeJack() {
    // the jeep comes down only on both new tyres
    if (!tyre2_back_up->visible() || !tyre_front->visible()) return;
    offPress(car_jack_btn, &CloseupRoom18_4::removeJack);
    FXSounds::doPlay("Whoosh");
    // The raised jeep and jeepLifted stay as they are, so a rope hooked after this still takes the
    // upper place.
    car_jack_btn->setVisible(false);
    car_jack_up->setVisible(false);
    scene().car_jack_up->setVisible(false);
    scene().checkComplete();
}

// ---- the tyres

void CloseupRoom18_4::collectFlatTyre() {
    if (!jeepLifted) return;
    offPress(back_tyre_btn, &CloseupRoom18_4::collectFlatTyre);
    FXSounds::doPlay("Click");
    tyre1_back_up->setVisible(false);
    // The scene has one raised back tyre for old and new alike; mountBackTyre shows it again.
    scene().back_tyre_up->setVisible(false);
    Inventory::addItem("Room18Tyre_flat", int(back_tyre_btn->x()), int(back_tyre_btn->y()));
    onPress(back_tyre_btn, &CloseupRoom18_4::mountBackTyre);
}

// Either inflated tyre fits either mount, and the one used leaves the inventory, so the other is
// left for the second mount. With the flat tyre or anything else selected it returns false and
// changes nothing.
bool CloseupRoom18_4::fitTyre(runtime::DisplayObject& here, runtime::DisplayObject& inScene) {
    const char* held = nullptr;
    for (const char* type : {"Room18Tyre_infl", "Room18Tyre_infl2"})
        if (Inventory::isSelected(type)) held = type;
    if (!held) return false;
    FXSounds::doPlay("Whoosh");
    here.setVisible(true);
    inScene.setVisible(true);
    Inventory::removeType(held);
    return true;
}

void CloseupRoom18_4::mountBackTyre() {
    if (!fitTyre(*tyre2_back_up, *scene().back_tyre_up)) return;
    offPress(back_tyre_btn, &CloseupRoom18_4::mountBackTyre);
    scene().checkComplete();
}

void CloseupRoom18_4::mountFrontTyre() {
    if (!fitTyre(*tyre_front, *scene().front_tyre)) return;
    offPress(front_tyre_btn, &CloseupRoom18_4::mountFrontTyre);
    scene().checkComplete();
}

}  // namespace quorvel::rooms::room18
