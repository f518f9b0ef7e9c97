/*
 * Drives the lift: a car button sets the marker, up raises that car's front in the room, the view
 * buttons swap front and rear, and down puts the car away and frees the choice. No variable here
 * holds the state: the marker's x is the choice, the visible front tells showRear which car is up,
 * and the attached listeners say which buttons work. Lift taps pass through makeSelection, which
 * switches the tapped lamp before the action sets the others. Once CloseupRoom6_4 has the plate
 * on, the lift stops responding and the ignition brings up coordinatesPuzzle.
 */
#include "quorvel/rooms/room6/CloseupRoom6_1.h"

#include <initializer_list>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room6.h"
#include "quorvel/rooms/room6/CloseupRoom6_4.h"
#include "quorvel/rooms/room6/CoordinatesPuzzle.h"
#include "quorvel/rooms/room6/PicturePuzzle.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room6 {

using runtime::DisplayObject;
using runtime::MouseEvent;
using Objects = std::initializer_list<DisplayObject*>;

CloseupRoom6_1::CloseupRoom6_1() {
    for (auto* lamp : Objects{up_selected.get(), down_selected.get(), viewBack_selected.get(), viewFront_selected.get()})
        lamp->setVisible(false);
    cars_group->setVisible(true);
    frame->setVisible(true);
    back_btn->setVisible(false);

    carButtonsTake(true);
    // Only up works while no car is raised; upSelection attaches the other three.
    liftButton(upBtn, true);
    onClick(ignitionBtn, &CloseupRoom6_1::showCoordinatesPuzzle);

    coordinatesPuzzle = std::make_shared<CoordinatesPuzzle>(this);
    coordinatesPuzzle->setName("coordinatesPuzzle");
    // the lock lies over the console: it takes the taps on what it covers until it hides
    picturePuzzle = addOverlay<PicturePuzzle>("picturePuzzle", true);
    picturePuzzle->setPosition(175, 79);
    picturePuzzle->setScale(0.97);
}

bool CloseupRoom6_1::plateInstalled() const { return scene().closeup<CloseupRoom6_4>(4).plateInstalled; }

int CloseupRoom6_1::chosenCar() const {
    // Comparing doubles exactly works because carSelect sets x from this same table: 208 gives 1.
    // Any other x gives -1.
    for (int i = 0; i < 3; ++i)
        if (select->x() == CAR_X[i]) return i;
    return -1;
}

bool CloseupRoom6_1::takesTaps(const DisplayObject& control) const {
    // Looks for the same listener key the control is attached with, so the answer follows
    // liftButton and carButtonsTake without a flag of its own.
    for (auto& b : carButtons)
        if (b.get() == &control) return b->hasListener(MouseEvent::CLICK, runtime::ListenerKey::of(this, &CloseupRoom6_1::carSelect));
    if (&control == ignitionBtn.get())
        return control.hasListener(MouseEvent::CLICK, runtime::ListenerKey::of(this, &CloseupRoom6_1::showCoordinatesPuzzle));
    return control.hasListener(MouseEvent::CLICK, runtime::ListenerKey::of(this, &CloseupRoom6_1::makeSelection));
}

void CloseupRoom6_1::liftButton(const Spot& button, bool takes) {
    if (takes) onClick(button, &CloseupRoom6_1::makeSelection);
    else offClick(button, &CloseupRoom6_1::makeSelection);
}

void CloseupRoom6_1::carButtonsTake(bool takes) {
    for (auto& b : carButtons) {
        if (takes) onClick(b, &CloseupRoom6_1::carSelect);
        else offClick(b, &CloseupRoom6_1::carSelect);
    }
}

void CloseupRoom6_1::disableControls() {
    for (auto* b : {&upBtn, &downBtn, &viewBackBtn, &viewFrontBtn}) liftButton(*b, false);
}

// ---- the car buttons

void CloseupRoom6_1::carSelect(runtime::Event* e) {
    if (plateInstalled()) return;
    auto* button = e ? e->currentTarget : nullptr;
    for (int i = 0; i < 3; ++i) {
        if (carButtons[i].get() != button) continue;
        FXSounds::doPlay("Buttons");
        select->setX(CAR_X[i]);
    }
}

// ---- the lift

void CloseupRoom6_1::makeSelection(runtime::Event* e) {
    // with the plate on, the lift stays as it stands
    if (plateInstalled()) return disableControls();
    auto* button = e ? e->currentTarget : nullptr;
    // Comes after the plate test, so a lift tap cannot bring this view back once the ignition has
    // replaced it.
    scene().console_car_select->setVisible(true);
    if (button == upBtn.get()) {
        switchVisibility(*up_selected);
        upSelection();
    } else if (button == downBtn.get()) {
        switchVisibility(*down_selected);
        hideCars();
    } else if (button == viewBackBtn.get()) {
        switchVisibility(*viewBack_selected);
        showRear();
    } else if (button == viewFrontBtn.get()) {
        switchVisibility(*viewFront_selected);
        showFront();
    }
}

void CloseupRoom6_1::switchVisibility(DisplayObject& lamp) {
    // Only lighting a lamp plays the sound. Tapping viewFrontBtn while its lamp is lit puts it out
    // silently, and upSelection lights it again.
    if (lamp.visible()) return lamp.setVisible(false);
    lamp.setVisible(true);
    FXSounds::doPlay("Lift2");
}

void CloseupRoom6_1::upSelection() {
    for (auto* b : {&downBtn, &viewBackBtn, &viewFrontBtn}) liftButton(*b, true);
    // A second tap on up would switch its lamp off, so the button is detached until hideCars.
    liftButton(upBtn, false);
    // The choice is locked while a car is up, since showFront comes back here and chosenCar is
    // read again.
    carButtonsTake(false);
    down_selected->setVisible(false);
    viewFront_selected->setVisible(true);
    viewBack_selected->setVisible(false);
    auto& s = scene();
    for (auto* hidden : Objects{s.orange_back.get(), s.red_back.get(), s.blue_back.get(), s.red_reg.get(), s.blue_reg.get()})
        hidden->setVisible(false);
    int car = chosenCar();
    // With no car chosen the lamps and buttons have already changed, but the fronts keep their
    // visibility and place.
    if (car < 0) return;
    auto fronts = s.fronts();
    for (int i = 0; i < 3; ++i) fronts[i]->setVisible(i == car);
    runtime::Tween::to(fronts[car], 1, {{"y", RAISED}}, {.ease = runtime::ease::linear, .owner = this});
}

void CloseupRoom6_1::hideCars() {
    // A front hidden by the rear view still stands at 4, so it is lowered too and its next lift
    // starts from 325.
    auto& s = scene();
    // a front still on its way up is left rising
    for (auto* front : s.fronts())
        if (front->y() == RAISED)
            runtime::Tween::to(front, 1.2, {{"y", LOWERED}}, {.ease = runtime::ease::linear, .owner = this});
    for (auto* hidden : Objects{s.orange_back.get(), s.red_back.get(), s.red_reg.get(), s.blue_back.get(), s.blue_reg.get()})
        hidden->setVisible(false);
    s.carVisible[0] = s.carVisible[1] = 0;
    down_selected->setVisible(true);
    for (auto* lamp : Objects{up_selected.get(), viewBack_selected.get(), viewFront_selected.get()}) lamp->setVisible(false);
    for (auto* b : {&downBtn, &viewBackBtn, &viewFrontBtn}) liftButton(*b, false);
    liftButton(upBtn, true);
    carButtonsTake(true);
}

void CloseupRoom6_1::showRear() {
    viewFront_selected->setVisible(false);
    // The rear lamp stays as makeSelection switched it; another tap would put it out, so the
    // button waits for upSelection.
    liftButton(viewBackBtn, false);
    auto& s = scene();
    auto& rear = s.closeup<CloseupRoom6_4>(4);
    // For a chosen car upSelection leaves one front visible, and that picks the branch; with none
    // visible the room stays as it is.
    if (s.orange_front->visible()) {
        s.orange_back->setVisible(true);
        s.orange_front->setVisible(false);
        rear.blue->setVisible(false);
        rear.red->setVisible(false);
        s.carVisible[0] = s.carVisible[1] = 0;
    } else if (s.red_front->visible()) {
        s.red_back->setVisible(true);
        s.red_front->setVisible(false);
        rear.blue->setVisible(false);
        rear.red->setVisible(true);
        // The blue flag needs no reset here: hideCars clears both before another car can be
        // chosen.
        s.carVisible[0] = 1;
        if (rear.plate_r->visible()) s.red_reg->setVisible(true);
    } else if (s.blue_front->visible()) {
        s.blue_back->setVisible(true);
        s.blue_front->setVisible(false);
        s.blue_reg->setVisible(rear.plate->visible());
        rear.blue->setVisible(true);
        rear.red->setVisible(false);
        s.carVisible[1] = 1;
    }
}

void CloseupRoom6_1::showFront() {
    viewBack_selected->setVisible(false);
    auto& s = scene();
    s.carVisible[0] = s.carVisible[1] = 0;
    upSelection();
}

// ---- the ignition

void CloseupRoom6_1::showCoordinatesPuzzle() {
    if (!plateInstalled()) return FXSounds::doPlay("ToyCarNoMove");
    coordinatesPuzzle->setPosition(152, 56);
    coordinatesPuzzle->setScale(1.01);
    addChild(coordinatesPuzzle);
    FXSounds::doPlay("Buttons");
    scene().console_car_select->setVisible(false);
    scene().console_ignition->setVisible(true);
    // The ignition and the lift buttons are cut off together, so the puzzle is added once. The car
    // buttons stay attached, but carSelect ignores them while the plate is on.
    offClick(ignitionBtn, &CloseupRoom6_1::showCoordinatesPuzzle);
    disableControls();
}

}  // namespace quorvel::rooms::room6
