#include "quorvel/rooms/room20/CloseupRoom20_4.h"

#include <algorithm>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room20.h"
#include "quorvel/ui/Inventory.h"
#include "runtime/Library.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room20 {

RUNTIME_REGISTER_CLASS("quorvel.rooms.room20::CloseupRoom20_4", CloseupRoom20_4);

using runtime::Event;
using runtime::MouseEvent;
using runtime::MovieClip;
using ui::Inventory;

namespace {
constexpr double kBandTop[7] = {86, 120, 187, 254, 321, 386, 421};
constexpr double kSnap[6] = {86, 154, 220, 288, 353, 420};
constexpr int kCode[6] = {5, 6, 3, 1, 4, 5};
}  // namespace

CloseupRoom20_4::CloseupRoom20_4() : MovieClip("quorvel.rooms.room20::CloseupRoom20_4") {
    exposeProperty("fridge", [this] { return double(int(fridge)); }, [](double) {});
    exposeBool("bottlesInside", &bottlesInside);
    exposeBool("lockSolved", &lockSolved);
    exposeBool("plantCut", &plantCut);
    fridge_btn = child("fridge_btn");
    fridge_lock = child<MovieClip>("fridge_lock");
    door_closed = child<MovieClip>("door_closed");
    door_closed2 = child<MovieClip>("door_closed2");
    bottle1 = child<MovieClip>("bottle1");
    bottle2 = child<MovieClip>("bottle2");
    plant_btn = child("plant_btn");
    for (int i = 0; i < 6; ++i) sliders[i] = child<MovieClip>("fridge_lock.s" + std::to_string(i + 1));
    fridge_lock->setVisible(false);
    door_closed2->setVisible(false);
    fridge_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom20_4::onFridgeBtn);
    plant_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom20_4::onPlant);
}

int CloseupRoom20_4::notchOf(double y) {
    for (int n = 1; n <= 6; ++n)
        if (y < kBandTop[n]) return n;
    return 6;
}

double CloseupRoom20_4::notchY(int notch) { return kSnap[std::clamp(notch, 1, 6) - 1]; }

void CloseupRoom20_4::onFridgeBtn(Event*) {
    if (fridge == Fridge::Locked) {
        FXSounds::doPlay("Click");
        fridge_lock->setVisible(true);
        if (!lockSolved)
            for (auto& s : sliders) s->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom20_4::onSliderDown);
    } else if (fridge == Fridge::Open && bottlesInside) {
        takeBottles();
    }
}

void CloseupRoom20_4::onSliderDown(Event* e) {
    if (lockSolved) return;
    for (int i = 0; i < 6; ++i)
        if (e->currentTarget == sliders[i].get()) {
            dragged = i + 1;
            hold_.begin([this] { sliderReleased(); }, sliders[i].get(), runtime::Rect{double(columns[i]), 86, 0, 334});
        }
}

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
    for (auto& s : sliders) s->removeEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom20_4::onSliderDown);
    runtime::Tween::delayedCall(
        1,
        [this] {
            FXSounds::doPlay("OpenCloset");
            fridge_lock->setVisible(false);
            door_closed->setVisible(false);
            Room20::_instance->fridge_closed->setVisible(false);
            if (fridge == Fridge::Locked) fridge = Fridge::Open;
        },
        this);
}

void CloseupRoom20_4::takeBottles() {
    bottlesInside = false;
    bottle1->setVisible(false);
    bottle2->setVisible(false);
    Room20::_instance->bottles_fridge->setVisible(false);
    Inventory::addItem("Room20bottles", 506, 232);
}

void CloseupRoom20_4::onPlant(Event*) {
    if (plantCut) return;
    if (fridge == Fridge::Open) {
        if (bottlesInside) takeBottles();
        fridge = Fridge::Shut;
        runtime::Tween::delayedCall(
            0.3,
            [this] {
                FXSounds::doPlay("OpenCloset");
                door_closed2->setVisible(true);
                door_closed->setVisible(true);
                Room20::_instance->fridge_closed->setVisible(true);
            },
            this);
    }
    if (Inventory::getSelectedType() == "Room20scissors") {
        plantCut = true;
        Inventory::_instance->removeItemOfType("Room20scissors");
        Inventory::addItem("Room20plant", 300, 295);
    }
}

}  // namespace quorvel::rooms::room20
