#include "quorvel/rooms/room20/CloseupRoom20_3.h"

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room20.h"
#include "quorvel/rooms/room20/ChemicalPuzzle.h"
#include "quorvel/rooms/room20/InjectorPuzzle.h"
#include "quorvel/ui/Inventory.h"
#include "runtime/Library.h"

namespace quorvel::rooms::room20 {

RUNTIME_REGISTER_CLASS("quorvel.rooms.room20::CloseupRoom20_3", CloseupRoom20_3);

using runtime::MouseEvent;
using runtime::MovieClip;

CloseupRoom20_3::CloseupRoom20_3() : MovieClip("quorvel.rooms.room20::CloseupRoom20_3") {
    exposeNumber("hintToggle", &hintToggle);
    hint_btn = child("hint_btn");
    hint_closeup = child<MovieClip>("hint_closeup");
    bigHint1 = child<MovieClip>("hint_closeup.hint1");
    bigHint2 = child<MovieClip>("hint_closeup.hint2");
    pageBtn = child("hint_closeup.hint_btn");
    hint1 = child<MovieClip>("hint1");
    hint2 = child<MovieClip>("hint2");
    magnifier_btn = child("magnifier_btn");
    magnifier = child<MovieClip>("magnifier");
    injector_btn = child("injector_btn");
    bottles_btn = child("bottles_btn");
    for (int k = 1; k <= 10; ++k) hoses[k - 1] = child<MovieClip>("h" + std::to_string(k));
    bottle1 = child<MovieClip>("bottle1");
    bottle2 = child<MovieClip>("bottle2");
    no_bottle = child<MovieClip>("no_bottle");
    fill = child<MovieClip>("fill");
    shadow = child<MovieClip>("shadow");

    hint_closeup->setVisible(false);
    for (int k = 1; k <= 10; ++k) h(k).setVisible(k >= 8);
    for (auto* c : {bottle1.get(), bottle2.get(), fill.get(), shadow.get()}) c->setVisible(false);

    injPzl = std::make_shared<InjectorPuzzle>(this);
    injPzl->setName("injPzl");
    injPzl->setVisible(false);
    addChild(injPzl);
    chemPzl = std::make_shared<ChemicalPuzzle>(this);
    chemPzl->setName("chemPzl");
    chemPzl->setVisible(false);
    addChild(chemPzl);

    hint_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom20_3::onHintBtn);
    magnifier_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom20_3::onMagnifier);
    injector_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom20_3::onInjector);
    bottles_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom20_3::onBottles);
}

void CloseupRoom20_3::onHintBtn(runtime::Event*) {
    FXSounds::doPlay("Click");
    hint_closeup->setVisible(true);
    pageBtn->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom20_3::onPageTurn);
}

void CloseupRoom20_3::onPageTurn(runtime::Event*) {
    FXSounds::doPlay("Paper");
    hintToggle = hintToggle == 0 ? 1 : 0;
    auto& page = hintToggle == 1 ? hint2 : hint1;
    auto& bigPage = hintToggle == 1 ? bigHint2 : bigHint1;
    // the enlarged view stays above the whole closeup, each button above its pages
    page->bringToFront();
    hint_btn->bringToFront();
    hint_closeup->bringToFront();
    bigPage->bringToFront();
    pageBtn->bringToFront();
}

void CloseupRoom20_3::onMagnifier(runtime::Event*) {
    magnifier_btn->removeEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom20_3::onMagnifier);
    magnifier->setVisible(false);
    Room20::_instance->magnifier->setVisible(false);
    ui::Inventory::addItem("Room20magnifier", int(magnifier_btn->x()), int(magnifier_btn->y()));
}

void CloseupRoom20_3::onInjector(runtime::Event*) {
    FXSounds::doPlay("Click");
    injPzl->setVisible(true);
    injPzl->bringToFront();
}

void CloseupRoom20_3::onBottles(runtime::Event*) {
    FXSounds::doPlay("Click");
    chemPzl->setVisible(true);
    chemPzl->bringToFront();
}

}  // namespace quorvel::rooms::room20
